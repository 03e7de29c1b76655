/*
 * Runs the member sheet dialog. FormCreate styles the fixed window and wires its four buttons;
 * FormShow takes the member form's current photo as the logo; the print button builds the sheet
 * from lblMemory's text, the member form's current record and that logo. The radio buttons only
 * change lblMemory's text, which carries the choice to btnStampaClick. The Output given at
 * construction decides between printing and previewing.
 */
#include "members/forms/MemberSheetDialog.h"

#include "common/Clock.h"
#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/artwork/Artwork.h"
#include "common/forms/Pictures.h"
#include "common/forms/ReportPrinter.h"
#include "common/forms/WindowStyle.h"
#include "members/MemberRecord.h"
#include "members/forms/TfrmAnagrafica.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Only the text "senza" selects the sheet without photo; any other text in lblMemory, even an
// empty one, prints it with photo.
const QString With = QStringLiteral("con");
const QString Without = QStringLiteral("senza");
} // namespace

MemberSheetDialog::MemberSheetDialog(QWidget *owner, Output kind)
    : TarvelloDialog(owner), output(kind) {}

void MemberSheetDialog::FormCreate(const Controls &controls, const QString &printerPicture) {
    FormatSettings::applyProgramFormats();
    // Every other handler reads the controls from c, so FormCreate must run before FormShow or any
    // click.
    c = controls;
    WindowStyle::makeFixed(this, 364, 361, WindowStyle::Centre::Owner);
    WindowStyle::setVerticalGradient(this, QColor(0x5F, 0x9E, 0xA0), Qt::white);
    Pictures::show(c.imgLogo01, QStringLiteral("schedaana/imgLogo01"));
    Pictures::show(c.imgLogo02, printerPicture);
    Pictures::show(c.imgBianco, QStringLiteral("schedaana/imgBianco"));

    connect(c.optUno, &QRadioButton::clicked, this, &MemberSheetDialog::optUnoClick);
    connect(c.optDue, &QRadioButton::clicked, this, &MemberSheetDialog::optDueClick);
    connect(c.btnStampa, &QPushButton::clicked, this, &MemberSheetDialog::btnStampaClick);
    connect(c.btnAnnulla, &QPushButton::clicked, this, &MemberSheetDialog::btnAnnullaClick);
}

void MemberSheetDialog::setLogo(const Photo &photo) {
    logoPhoto = photo;
    // The label stays hidden; a small copy is enough for it.
    c.imgLogo->setPixmap(QPixmap::fromImage(photo.fitted(c.imgLogo->size())));
}

void MemberSheetDialog::FormShow() {
    // The photo the member form shows now; its own default portrait when there is none.
    const Photo shown = frmAnagrafica ? frmAnagrafica->photo() : Photo();
    setLogo(shown.isNull() ? Photo(Artwork::draw(QStringLiteral("schedaana/imgBianco"))) : shown);
}

void MemberSheetDialog::optUnoClick() {
    c.lblMemory->setText(With);
}

void MemberSheetDialog::optDueClick() {
    c.lblMemory->setText(Without);
}

void MemberSheetDialog::btnStampaClick() {
    // The label is trimmed before the comparison, so blanks around "senza" still select the sheet
    // without photo.
    const MemberSheet::Design design = trimProgram(c.lblMemory->text()) == Without
                                           ? MemberSheet::Design::WithoutPhoto
                                           : MemberSheet::Design::WithPhoto;
    // What the member form's controls hold now, saved or not.
    const TSchedaSocio shown = frmAnagrafica ? frmAnagrafica->currentRecord() : TSchedaSocio();
    // logoPhoto is the photo set by the last FormShow or setLogo call, kept whole; only the hidden
    // label holds a fitted copy.
    const ReportDocument sheet = MemberSheet::build(design, shown, logoPhoto, Clock::now());
    if (output == Output::Print) {
        // A printer error leaves the dialog open; a cancelled print dialog closes it.
        if (ReportPrinter::print(this, sheet) == ReportPrinter::Printing::Failed)
            return;
    } else {
        // A preview always closes the dialog once it returns.
        ReportPrinter::preview(this, sheet);
    }
    close();
}

void MemberSheetDialog::btnAnnullaClick() {
    // Cancelling builds and prints nothing.
    close();
}
