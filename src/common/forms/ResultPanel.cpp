/*
 * Builds the result panel from its design, wires its buttons and list to handlers, and stores the
 * kind, print title and count flag that setup receives. resetFind, the find, the print and the
 * count all read those stored values, so setup should run before the panel is used.
 */
#include "common/forms/ResultPanel.h"
#include "ui_ResultPanel.h"

#include "common/forms/FieldRules.h"
#include "common/forms/Pictures.h"
#include "common/forms/StampaElenco.h"

ResultPanel::ResultPanel(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ResultPanel>()) {
    ui->setupUi(this);
    Pictures::show(ui->imgLente, QStringLiteral("elenco/imgLente"));
    // The count label stays hidden until setup makes it visible for the windows that show a count.
    ui->lblTrovate->hide();

    // Return in the key edit only moves to "Trova"; the user then presses it.
    FieldRules::returnMovesTo(ui->txtTrova, ui->btnTrova);
    connect(ui->btnTrova, &QPushButton::clicked, this, &ResultPanel::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &ResultPanel::btnStampaClick);
    // "Chiudi" and the double-click only emit the panel's own signals, so the window decides what
    // they do.
    connect(ui->btnChiudi, &QPushButton::clicked, this, &ResultPanel::btnChiudiClick);
    connect(ui->lstRecords, &ListLinesView::listDoubleClicked, this,
            &ResultPanel::lstRecordsDblClick);
}

ResultPanel::~ResultPanel() = default;

void ResultPanel::setup(ListKind listKind, const QString &title, const QString &banner,
                        bool count) {
    kind = listKind;
    printTitle = title;
    showsCount = count;
    Pictures::show(ui->imgLogo, banner);
    ui->lblTrovate->setVisible(count);
    // Lists of every kind except Ziziduze are sorted; a Ziziduze list keeps the order its lines
    // are given in.
    ui->lstRecords->setSorted(kind != ListKind::Ziziduze);
}

void ResultPanel::resetFind() {
    FindKeys::clear(kind);
    ui->txtTrova->clear();
}

void ResultPanel::showLines(LineList lines) {
    ui->lstRecords->setLines(std::move(lines));
    ui->lstRecords->widenRows();
    // The count is read from the list after setLines, so it reflects the rows actually shown.
    if (showsCount)
        ui->lblTrovate->setText(ListLines::countText(ui->lstRecords->rowCount()));
}

void ResultPanel::clearLines() {
    ui->lstRecords->clearLines();
}

ListLinesView *ResultPanel::list() const {
    return ui->lstRecords;
}

QLineEdit *ResultPanel::findEdit() const {
    return ui->txtTrova;
}

void ResultPanel::btnTrovaClick() {
    // Searches onward from the typed text, with the last find key stored for this panel's kind.
    ui->lstRecords->findNext(ui->txtTrova->text(), FindKeys::last(kind));
}

void ResultPanel::btnStampaClick() {
    // Prints the rows in the list's current order, with the top-level window as the dialog's
    // parent.
    StampaElenco(window(), printTitle, ui->lstRecords->texts());
}
