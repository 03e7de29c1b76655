#pragma once

#include "common/ReportPage.h"

#include <QDate>
#include <QStringList>

// The list-report design "Riepilogo dati" shared by the list windows: an A4 landscape page
// with 10 mm margins, a title band at the top of the first page, the list's lines in
// "Courier New" 8 pt flowing over as many pages as they need, and once at the end a footer
// with the print date.
namespace ListReport {

// The whole document: title, every line in the order given, then "Stampa eseguita in data"
// with the print date in the short date format.
ReportDocument riepilogoDati(const QString &title, const QStringList &lines, const QDate &printDate,
                             const QString &reportName = QStringLiteral("Riepilogo dati"));

} // namespace ListReport
