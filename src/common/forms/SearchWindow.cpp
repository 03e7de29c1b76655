/*
 * Sets up the filter panel beside its result panel and runs a search. The search counts the filled
 * filters, asks the derived window for its lines, and then swaps the filter panel for the results.
 * setupPanels must run before the window is shown, because FormShow, FormClose and btnCercaClick
 * all use the panel it stores.
 */
#include "common/forms/SearchWindow.h"

#include "common/AccessFailure.h"
#include "common/FieldFilters.h"
#include "common/FixedRecordFile.h"
#include "common/forms/FieldRules.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/ResultPanel.h"
#include "common/forms/WaitLabel.h"
#include "common/forms/WindowStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SearchWindow::SearchWindow(QWidget *owner) : ListWindow(owner) {}

void SearchWindow::setupPanels(FilterPanel filterPanel, ResultPanel *results, ListKind kind,
                               const QString &printTitle, const QString &pictures) {
    panel = std::move(filterPanel);
    // true turns on the found-count label, which only search windows show.
    setupResults(results, kind, printTitle, pictures + QStringLiteral("/imgLogo"), true);
    WindowStyle::centrePanel(this, panel.panAvvio);
    Pictures::show(panel.imgCerca, pictures + QStringLiteral("/imgCerca"));
    Pictures::show(panel.imgColonna, pictures + QStringLiteral("/imgColonna"));

    for (const Filter &filter : panel.filters)
        FieldRules::highlight(filter.edit, filter.highlight);
    // Return moves along the filters and from the last back to the first; it never starts
    // the search.
    for (qsizetype i = 0; i < panel.filters.size(); ++i)
        FieldRules::returnMovesTo(panel.filters[i].edit,
                                  panel.filters[(i + 1) % panel.filters.size()].edit);

    WaitLabel::showOnMouseDown(panel.btnCerca, panel.lblAttendere);
    connect(panel.btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
    connect(panel.btnAnnulla, &QPushButton::clicked, this, &SearchWindow::btnAnnullaClick);
}

QString SearchWindow::typedText(const Filter &filter) {
    return filter.edit->text();
}

void SearchWindow::FormShow() {
    resultPanel()->resetFind();
    // With no filters there is no edit to receive the focus.
    if (!panel.filters.isEmpty())
        panel.filters.first().edit->setFocus();
}

void SearchWindow::FormClose() {
    ListWindow::FormClose();
    // The wait label is hidden on close, since a failed search leaves it showing on the filter
    // panel.
    panel.lblAttendere->hide();
}

void SearchWindow::btnCercaClick() {
    int filled = 0;
    for (const Filter &filter : panel.filters)
        filled += FieldFilters::isFilled(typedText(filter)) ? 1 : 0;
    // The count is written before the search, so it is there even when the search throws.
    panel.lblConta->setText(QString::number(filled));
    LineList lines;
    try {
        lines = searchLines();
    } catch (const ArchiveError &) {
        // The filters stay as typed and "Cerca" can be pressed again.
        Messages::plain(this, AccessFailureMessage);
        return;
    }
    // This is reached only after a successful search; the results then replace the filter panel,
    // and the find edit starts empty with the focus.
    resultPanel()->showLines(std::move(lines));
    resultPanel()->show();
    panel.panAvvio->hide();
    resultPanel()->findEdit()->clear();
    resultPanel()->findEdit()->setFocus();
}

void SearchWindow::btnAnnullaClick() {
    close();
}
