#include "members/forms/TfrmTrovaAnagrafica.h"
#include "ui_TfrmTrovaAnagrafica.h"

#include "common/TextHelpers.h"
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
    // In the order of MemberSearch::filterFields.
    setupSearch(*ui,
                {
                    {ui->txtDipendente, ui->effCampo01},
                    {ui->txtCittadinanza, ui->effCampo02},
                    {ui->txtLuogo, ui->effCampo09},
                    {ui->txtDataNasc, ui->effCampo10},
                    {ui->txtCodFisc, ui->effCampo05},
                    {ui->txtPartitaIva, ui->effCampo06},
                    {ui->txtCitta, ui->effCampo07},
                    {ui->txtQualifiche, ui->effCampo08},
                    {ui->txtFamiliari, ui->effCampo03},
                    {ui->txtNote, ui->effCampo04},
                },
                ListKind::TrovaAnagrafica, PrintTitle, QStringLiteral("trovaanagrafica"));
}

LineList TfrmTrovaAnagrafica::searchLines() {
    return MemberSearch::search(typedFilters<MemberSearch::FilterCount>());
}

void TfrmTrovaAnagrafica::loadRecord(int number) {
    const QString tag = trimProgram(DialogTargets::callerTag(this));
    if (tag == MemberTargets::Anagrafica || tag == MemberTargets::Pagatore ||
        tag == MemberTargets::Beneficiario)
        MemberTargets::deliver(tag, MemberArchive::read(number), number);
}
