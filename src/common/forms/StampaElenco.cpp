/*
 * Builds the "Riepilogo dati" list report, dated today, and hands it to the print dialog.
 */
#include "common/forms/StampaElenco.h"

#include "common/Clock.h"
#include "common/ListReport.h"
#include "common/forms/ReportPrinter.h"

void StampaElenco(QWidget *parent, const QString &title, const QStringList &lines) {
    ReportPrinter::print(parent, ListReport::riepilogoDati(title, lines, Clock::today()));
}
