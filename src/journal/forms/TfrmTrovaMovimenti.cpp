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

void TfrmTrovaMovimenti::FormCreate() {
    // In the order of JournalSearch::filterFields.
    setupSearch(*ui,
                {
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
                },
                ListKind::TrovaMovimenti, PrintTitle, QStringLiteral("trovamovimenti"));
}

LineList TfrmTrovaMovimenti::searchLines() {
    return JournalSearch::search(MovementFormLink::archivePath(),
                                 typedFilters<JournalSearch::FilterCount>());
}

void TfrmTrovaMovimenti::loadRecord(int number) {
    // Only the movement form's own tag loads anything.
    if (trimProgram(DialogTargets::callerTag(this)) == CallerTag)
        MovementFormLink::load(number);
}
