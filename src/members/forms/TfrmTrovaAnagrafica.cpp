#include "members/forms/TfrmTrovaAnagrafica.h"
#include "ui_TfrmTrovaAnagrafica.h"

#include "common/TextHelpers.h"
#include "common/forms/Pictures.h"
#include "common/forms/ResultPanel.h"
#include "dialogs/forms/DialogTargets.h"
#include "members/MemberArchive.h"
#include "members/forms/MemberTargets.h"

TfrmTrovaAnagrafica::TfrmTrovaAnagrafica(QWidget *owner)
    : SearchWindow(owner), ui(std::make_unique<Ui::TfrmTrovaAnagrafica>()) {
    ui->setupUi(this);
    FormCreate();
}

TfrmTrovaAnagrafica::~TfrmTrovaAnagrafica() = default;

void TfrmTrovaAnagrafica::FormCreate() {
    FilterPanel filterPanel;
    filterPanel.panAvvio = ui->panAvvio;
    filterPanel.btnCerca = ui->btnCerca;
    filterPanel.btnAnnulla = ui->btnAnnulla;
    filterPanel.lblAttendere = ui->lblAttendere;
    filterPanel.lblConta = ui->lblConta;
    filterPanel.filters = {
        {ui->txtDipendente, ui->effCampo01}, {ui->txtCittadinanza, ui->effCampo02},
        {ui->txtLuogo, ui->effCampo09},      {ui->txtDataNasc, ui->effCampo10},
        {ui->txtCodFisc, ui->effCampo05},    {ui->txtPartitaIva, ui->effCampo06},
        {ui->txtCitta, ui->effCampo07},      {ui->txtQualifiche, ui->effCampo08},
        {ui->txtFamiliari, ui->effCampo03},  {ui->txtNote, ui->effCampo04},
    };
    setupSearch(filterPanel, ui->panContainer, ListKind::TrovaAnagrafica, PrintTitle,
                QStringLiteral("trovaanagrafica/imgLogo"), MemberArchive::AccessFailureMessage);
    Pictures::show(ui->imgCerca, QStringLiteral("trovaanagrafica/imgCerca"));
    Pictures::show(ui->imgColonna, QStringLiteral("trovaanagrafica/imgColonna"));
}

MemberSearch::Filters TfrmTrovaAnagrafica::filters() const {
    return {ui->txtDipendente->text(), ui->txtCittadinanza->text(), ui->txtLuogo->text(),
            ui->txtDataNasc->text(),   ui->txtCodFisc->text(),      ui->txtPartitaIva->text(),
            ui->txtCitta->text(),      ui->txtQualifiche->text(),   ui->txtFamiliari->text(),
            ui->txtNote->text()};
}

LineList TfrmTrovaAnagrafica::searchLines() {
    return MemberSearch::search(filters());
}

void TfrmTrovaAnagrafica::loadRecord(int number) {
    const QString tag = trimProgram(DialogTargets::callerTag(this));
    if (tag == MemberTargets::Anagrafica || tag == MemberTargets::Pagatore ||
        tag == MemberTargets::Beneficiario)
        MemberTargets::deliver(tag, MemberArchive::read(number), number);
}
