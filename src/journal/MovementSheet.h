#pragma once

#include "common/RecordSheet.h"
#include "common/ReportPage.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct TSchedaMovimento;

// The movement sheet "Scheda Movimento": one A4 page with a title bar, twenty boxed rows of
// caption and value for the movement shown, and a footer with the moment of printing.
namespace MovementSheet {

inline const QString ReportName = QStringLiteral("Scheda Movimento");
inline const QString Title = QStringLiteral("SCHEDA INFORMATIVA MOVIMENTO");

// The twenty rows in order. shown is the movement as the form holds it: its entry flag
// "Sì" when the entry side is selected (else the row reads "Uscita"), its settled flag "Sì"
// when ticked (else "No"); every other value is trimmed. The amount is the unsigned one.
QList<CaptionValueGrid::Row> rows(const TSchedaMovimento &shown);

// The sheet; moment is the footer's date and time.
ReportDocument build(const TSchedaMovimento &shown, const QDateTime &moment);

} // namespace MovementSheet
