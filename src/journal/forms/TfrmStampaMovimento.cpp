/*
 * A fixed dialog that prints the movement shown in the movement form as a sheet stamped with the
 * current time. Stampa opens the print dialog and closes this window unless printing fails;
 * Annulla only closes it.
 */
#include "journal/forms/TfrmStampaMovimento.h"
#include "ui_TfrmStampaMovimento.h"

#include "common/Clock.h"
#include "common/FormatSettings.h"
#include "common/forms/Pictures.h"
#include "common/forms/ReportPrinter.h"
#include "common/forms/WindowStyle.h"
#include "journal/MovementRecord.h"
#include "journal/MovementSheet.h"
#include "journal/forms/TfrmMovimenti.h"

TfrmStampaMovimento::TfrmStampaMovimento(QWidget *owner)
    : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmStampaMovimento>()) {
    ui->setupUi(this);
    FormCreate();
}

TfrmStampaMovimento::~TfrmStampaMovimento() = default;

void TfrmStampaMovimento::FormCreate() {
    FormatSettings::applyProgramFormats();
    // The window has a fixed size of 364 by 287 and is centred on its owner.
    WindowStyle::makeFixed(this, 364, 287, WindowStyle::Centre::Owner);
    WindowStyle::setVerticalGradient(this, QColor(0x8F, 0xA3, 0xB8), Qt::white);
    Pictures::show(ui->imgLogo01, QStringLiteral("stampamovimento/imgLogo01"));
    Pictures::show(ui->imgStampante, QStringLiteral("stampamovimento/imgStampante"));

    // The buttons are wired after setupUi, which creates them.
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmStampaMovimento::btnStampaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmStampaMovimento::btnAnnullaClick);
}

// With no movement form, an empty record is printed.
void TfrmStampaMovimento::btnStampaClick() {
    // What the movement form's controls hold now, saved or not; the archive is not read.
    const TSchedaMovimento shown =
        frmMovimenti ? frmMovimenti->currentRecord() : TSchedaMovimento();
    // Printed or cancelled in the print dialog, the window closes; a printer error leaves it
    // open.
    if (ReportPrinter::print(this, MovementSheet::build(shown, Clock::now())) ==
        ReportPrinter::Printing::Failed)
        return;
    close();
}

// Closes without printing; the movement form is left as it is.
void TfrmStampaMovimento::btnAnnullaClick() {
    close();
}
