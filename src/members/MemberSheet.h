#pragma once

#include "common/RecordSheet.h"
#include "common/ReportPage.h"
#include "members/Photo.h"

#include <QDateTime>
#include <QImage>
#include <QList>

struct TSchedaSocio;

// The member record sheet "Scheda informativa": one A4 page with the 18 captioned values of
// the member shown, either under the member's photo or above a box for handwritten notes.
namespace MemberSheet {

enum class Design {
    // repFoto: the photo at the top, the rows under it.
    WithPhoto,
    // repScheda: the rows at the top, the notes box under them.
    WithoutPhoto,
};

inline const QString ReportName = QStringLiteral("Scheda informativa");
inline const QString Title = QStringLiteral("SCHEDA DATI ANAGRAFICI SOCIO");
inline const QString NotesCaption = QStringLiteral("SPAZIO PER APPUNTI:");

// The 18 rows in order, each value trimmed; the fee follows "€ ".
QList<CaptionValueGrid::Row> rows(const TSchedaSocio &shown);

// The sheet: the photo goes only into the design with photo, decoded at no more than 600
// dots an inch of its box; moment is the footer's date and time.
ReportDocument build(Design design, const TSchedaSocio &shown, const Photo &photo,
                     const QDateTime &moment);

} // namespace MemberSheet
