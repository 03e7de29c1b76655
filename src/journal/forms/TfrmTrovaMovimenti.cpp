#include "journal/forms/TfrmTrovaMovimenti.h"
#include "ui_TfrmTrovaMovimenti.h"

#include "common/TextHelpers.h"
#include "common/forms/Pictures.h"
#include "common/forms/ResultPanel.h"
#include "dialogs/forms/DialogTargets.h"
#include "journal/JournalArchive.h"
#include "journal/forms/MovementFormLink.h"

TfrmTrovaMovimenti::TfrmTrovaMovimenti(QWidget *owner)
    : SearchWindow(owner), ui(std::make_unique<Ui::TfrmTrovaMovimenti>()) {
    ui->setupUi(this);
    FormCreate();
}

TfrmTrovaMovimenti::~TfrmTrovaMovimenti() = default;

void TfrmTrovaMovimenti::FormCreate() {
    FilterPanel filterPanel;
    filterPanel.panAvvio = ui->panAvvio;
    filterPanel.btnCerca = ui->btnCerca;
    filterPanel.btnAnnulla = ui->btnAnnulla;
    filterPanel.lblAttendere = ui->lblAttendere;
    filterPanel.lblConta = ui->lblConta;
    filterPanel.filters = {
        {ui->txtData, ui->effData},
        {ui->txtDataSca, ui->effDataSca},
        {ui->txtCausale, ui->effCausale},
        {ui->txtPromemoria, ui->effPromemoria},
        {ui->txtPagatore, ui->effPagatore},
        {ui->txtCategoria, ui->effCategoria},
        {ui->txtBeneficiario, ui->effBeneficiario},
        {ui->txtRicevuta, ui->effRicevuta},
        {ui->txtTariffa, ui->effTariffa},
        {ui->txtNote, ui->effNote},
    };
    setupSearch(filterPanel, ui->panContainer, ListKind::TrovaMovimenti, PrintTitle,
                QStringLiteral("trovamovimenti/imgLogo"), JournalArchive::AccessFailureMessage);
    Pictures::show(ui->imgCerca, QStringLiteral("trovamovimenti/imgCerca"));
    Pictures::show(ui->imgColonna, QStringLiteral("trovamovimenti/imgColonna"));
}

JournalSearch::Filters TfrmTrovaMovimenti::filters() const {
    return {ui->txtData->text(),         ui->txtDataSca->text(),  ui->txtCausale->text(),
            ui->txtPromemoria->text(),   ui->txtPagatore->text(), ui->txtCategoria->text(),
            ui->txtBeneficiario->text(), ui->txtRicevuta->text(), ui->txtTariffa->text(),
            ui->txtNote->text()};
}

LineList TfrmTrovaMovimenti::searchLines() {
    return JournalSearch::search(MovementFormLink::archivePath(), filters());
}

void TfrmTrovaMovimenti::loadRecord(int number) {
    // Only the movement form's own tag loads anything.
    if (trimProgram(DialogTargets::callerTag(this)) == CallerTag)
        MovementFormLink::load(number);
}
