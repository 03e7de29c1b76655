/*
 * Builds the member search on top of SearchWindow. The constructor sets up the form, then
 * FormCreate registers each filter edit with its highlight and the member field it searches,
 * together with the list kind, the print title and an identifying string. When results are needed,
 * searchLines passes the typed filters to MemberSearch. When a listed record is chosen, loadRecord
 * reads it from MemberArchive and delivers it to the caller named by the tag, but only for the
 * three tags this search serves.
 */
#include "members/forms/TfrmTrovaAnagrafica.h"
#include "ui_TfrmTrovaAnagrafica.h"

#include "common/TextHelpers.h"
#include "dialogs/forms/DialogTargets.h"
#include "members/MemberArchive.h"
#include "members/forms/MemberTargets.h"

TfrmTrovaAnagrafica::TfrmTrovaAnagrafica(QWidget *owner)
    : SearchWindow(owner), ui(std::make_unique<Ui::TfrmTrovaAnagrafica>()) {
    ui->setupUi(this);
    // The filter list reads widget pointers that setupUi fills in, so FormCreate has to run after
    // it.
    FormCreate();
}

TfrmTrovaAnagrafica::~TfrmTrovaAnagrafica() = default;

void TfrmTrovaAnagrafica::FormCreate() {
    // Each filter edit, its highlight and the field it searches, in the Return chain's order.
    setupSearch(*ui,
                {
                    {ui->txtDipendente, ui->effCampo01, MemberField::CognomeNome},
                    {ui->txtCittadinanza, ui->effCampo02, MemberField::Tessera},
                    {ui->txtLuogo, ui->effCampo09, MemberField::LuogoNasc},
                    {ui->txtDataNasc, ui->effCampo10, MemberField::DataNasc},
                    {ui->txtCodFisc, ui->effCampo05, MemberField::CodFisc},
                    {ui->txtPartitaIva, ui->effCampo06, MemberField::PartitaIva},
                    {ui->txtCitta, ui->effCampo07, MemberField::Citta},
                    {ui->txtQualifiche, ui->effCampo08, MemberField::Qualifiche},
                    {ui->txtFamiliari, ui->effCampo03, MemberField::Incarico},
                    {ui->txtNote, ui->effCampo04, MemberField::Note},
                },
                ListKind::TrovaAnagrafica, PrintTitle, QStringLiteral("trovaanagrafica"));
}

LineList TfrmTrovaAnagrafica::searchLines() {
    // typedFilters turns the edits registered in FormCreate into a Filters value, and MemberSearch
    // does the matching on it.
    return MemberSearch::search(typedFilters<MemberSearch::Filters>());
}

void TfrmTrovaAnagrafica::loadRecord(int number) {
    // The caller tag is trimmed before it is compared. Any other tag, an empty one included,
    // delivers nothing, and the record is then not even read from the archive.
    const QString tag = trimProgram(DialogTargets::callerTag(this));
    if (tag == MemberTargets::Anagrafica || tag == MemberTargets::Pagatore ||
        tag == MemberTargets::Beneficiario)
        MemberTargets::deliver(tag, MemberArchive::read(number), number);
}
