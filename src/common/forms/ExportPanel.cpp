/*
 * Builds the export panel from its designer form, loads each banner picture by name, and passes
 * the three picture clicks on as the panel's own signals for the window to handle. The status
 * label shows the hint of the picture under the mouse and is cleared over the grid and the
 * backgrounds.
 */
#include "common/forms/ExportPanel.h"
#include "ui_ExportPanel.h"

#include "common/forms/Pictures.h"
#include "common/forms/StatusHints.h"

ExportPanel::ExportPanel(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ExportPanel>()) {
    ui->setupUi(this);
    const QList<QLabel *> pictures = {ui->imgLogo, ui->icoHand, ui->cmdEsporta, ui->cmdGuida,
                                      ui->cmdEsci};
    for (QLabel *picture : pictures)
        Pictures::show(picture, QStringLiteral("esporta/") + picture->objectName());

    connect(ui->cmdEsporta, &ClickableLabel::clicked, this, &ExportPanel::cmdEsportaClick);
    connect(ui->cmdGuida, &ClickableLabel::clicked, this, &ExportPanel::cmdGuidaClick);
    connect(ui->cmdEsci, &ClickableLabel::clicked, this, &ExportPanel::cmdEsciClick);

    StatusHints::add(ui->panInfo, ui->cmdEsporta,
                     QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    StatusHints::add(ui->panInfo, ui->cmdGuida,
                     QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    StatusHints::add(ui->panInfo, ui->cmdEsci,
                     QStringLiteral("Esci da questo ambiente di lavoro."));
    const QList<QWidget *> backgrounds = {this, ui->grdRecords, ui->grdRecords->viewport(),
                                          ui->shpInfo, ui->shpSfondo};
    for (QWidget *background : backgrounds)
        StatusHints::clearOver(ui->panInfo, background);
}

ExportPanel::~ExportPanel() = default;

void ExportPanel::setGrid(TextGridModel *grid) {
    ui->grdRecords->setGrid(grid);
}

RecordGridView *ExportPanel::grid() const {
    return ui->grdRecords;
}

QLabel *ExportPanel::status() const {
    return ui->panInfo;
}
