#pragma once

#include "common/ReportPage.h"

#include <QDate>
#include <QStringList>

// The list-report design "Riepilogo dati" shared by the list windows: an A4 landscape page
// with 10 mm margins, a title band at the top of the first page, the list's lines in
// "Courier New" 8 pt flowing over as many pages as they need, and once at the end a footer
// with the print date.
namespace ListReport {

// Height of one line of the body, in report units (1/96 inch).
constexpr qreal LineUnits = 12.822;
// The body's memo and its band grow with the number of lines; the band is 10 units taller.
qreal memoHeightUnits(qsizetype lines);
qreal bandHeightUnits(qsizetype lines);

// Lines of the body that the first page and each following page hold.
int linesOnFirstPage();
int linesOnLaterPages();

// The whole document: title, every line in the order given, then "Stampa eseguita in data"
// with the print date in the short date format.
ReportDocument riepilogoDati(const QString &title, const QStringList &lines, const QDate &printDate,
                             const QString &reportName = QStringLiteral("Riepilogo dati"));

} // namespace ListReport
