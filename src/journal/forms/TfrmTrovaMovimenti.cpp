/*
 * The movement search window. Ten filter edits are each tied to a movement field. A search runs
 * over the archive the movement form has open and keeps only the movements that match every
 * filter. A chosen movement number is loaded back into that form, but only when the window was
 * opened with the movement form's caller tag.
 */
#include "journal/forms/TfrmTrovaMovimenti.h"
#include "ui_TfrmTrovaMovimenti.h"

#include "common/TextHelpers.h"
#include "dialogs/forms/DialogTargets.h"
#include "journal/forms/MovementFormLink.h"

TfrmTrovaMovimenti::TfrmTrovaMovimenti(QWidget *owner)
    : SearchWindow(owner), ui(std::make_unique<Ui::TfrmTrovaMovimenti>()) {
    ui->setupUi(this);
    FormCreate();
}

TfrmTrovaMovimenti::~TfrmTrovaMovimenti() = default;

// The Categoria edit is tied to MovementField::Tessera, so its text is matched against that field.
void TfrmTrovaMovimenti::FormCreate() {
    // Each filter edit, its highlight and the field it searches, in the Return chain's order.
    setupSearch(*ui,
                {
                    {ui->txtData, ui->effData, MovementField::Data},
                    {ui->txtDataSca, ui->effDataSca, MovementField::DataSca},
                    {ui->txtCausale, ui->effCausale, MovementField::Causale},
                    {ui->txtPromemoria, ui->effPromemoria, MovementField::Promemoria},
                    {ui->txtPagatore, ui->effPagatore, MovementField::Pagatore},
                    {ui->txtCategoria, ui->effCategoria, MovementField::Tessera},
                    {ui->txtBeneficiario, ui->effBeneficiario, MovementField::Beneficiario},
                    {ui->txtRicevuta, ui->effRicevuta, MovementField::Ricevuta},
                    {ui->txtTariffa, ui->effTariffa, MovementField::Tariffa},
                    {ui->txtNote, ui->effNote, MovementField::Note},
                },
                ListKind::TrovaMovimenti, PrintTitle, QStringLiteral("trovamovimenti"));
}

// The archive path is asked of the movement form at each search, so the archive open at that
// moment is the one searched. The filters come from the edits, as JournalSearch::Filters.
LineList TfrmTrovaMovimenti::searchLines() {
    return JournalSearch::search(MovementFormLink::archivePath(),
                                 typedFilters<JournalSearch::Filters>());
}

// The tag is trimmed first, so padding around "movimenti" still matches; any other tag leaves the
// double-click without effect.
void TfrmTrovaMovimenti::loadRecord(int number) {
    // Only the movement form's own tag loads anything.
    if (trimProgram(DialogTargets::callerTag(this)) == CallerTag)
        MovementFormLink::load(number);
}
