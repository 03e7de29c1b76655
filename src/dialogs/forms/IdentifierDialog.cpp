/*
 * IdentifierDialog turns a Description into a working dialog: build finds the design's controls by
 * object name, sizes and dresses the window and sets the edit's key rules; setValue fills the
 * edit, FormShow focuses it, and Controlla checks the length before asking the description for a
 * verdict. IdentifierChecks opens the matching dialog through DialogRunner, giving its setter the
 * caller's field trimmed.
 */
#include "dialogs/forms/IdentifierDialog.h"

#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/forms/DialogRunner.h"
#include "common/forms/FieldRules.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/forms/TfrmCodFisc.h"
#include "dialogs/forms/TfrmIban.h"
#include "dialogs/forms/TfrmPartitaIva.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The midnight-blue-to-white background, the grey panel kept centred, and the edit's
// monospaced font (Courier New, or a fixed-pitch stand-in where it is missing).
void dress(QDialog *dialog, QWidget *panel, QLineEdit *edit) {
    WindowStyle::setVerticalGradient(dialog, QColor(0x19, 0x19, 0x70), Qt::white);
    WindowStyle::centrePanel(dialog, panel);
    QFont font = edit->font();
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    edit->setFont(font);
}

} // namespace

IdentifierDialog::IdentifierDialog(QWidget *owner, Description description)
    : TarvelloDialog(owner), description(std::move(description)) {}

void IdentifierDialog::build() {
    // The edit is found by the name in the description; the other four controls by names every
    // derived design uses, so build must run after the design has created them.
    edit = findChild<QLineEdit *>(description.edit);
    auto *controlla = findChild<QPushButton *>(QStringLiteral("btnControlla"));
    auto *chiudi = findChild<QPushButton *>(QStringLiteral("btnChiudi"));
    WindowStyle::makeFixed(this, description.size.width(), description.size.height(),
                           WindowStyle::Centre::Screen);
    dress(this, findChild<QWidget *>(QStringLiteral("panContainer")), edit);
    Pictures::show(findChild<QLabel *>(QStringLiteral("imgLogo")), description.picture);

    // Return only moves on to "Controlla": the check runs when that button is pressed.
    FieldRules::returnMovesTo(edit, controlla);
    // Trimming and upper-casing on key release is only for text identifiers; digit-only fields get
    // a digit filter below instead.
    if (!description.digitsOnly)
        FieldRules::trimUpperOnKeyRelease(edit);
    connect(controlla, &QPushButton::clicked, this, &IdentifierDialog::btnControllaClick);
    connect(chiudi, &QPushButton::clicked, this, &IdentifierDialog::btnChiudiClick);

    FormatSettings::applyProgramFormats();
    // A digit-only field takes only digits up to the length; any other field is only capped at the
    // length.
    if (description.digitsOnly)
        FieldRules::digitsOnly(edit, description.length);
    else
        FieldRules::limitTyping(edit, description.length);
}

void IdentifierDialog::setValue(const QString &text) {
    edit->setText(text);
}

void IdentifierDialog::FormShow() {
    edit->setFocus();
}

void IdentifierDialog::btnControllaClick() {
    // The length is tested on the text after description.typed, so that function decides what
    // counts toward it.
    const QString typed = description.typed(edit->text());
    // A wrong length keeps the dialog open with the focus back in the edit; a verdict, valid or
    // not, closes it once its message is dismissed.
    if (typed.size() != description.length) {
        Messages::warning(this, description.wrongSize);
        edit->setFocus();
        return;
    }
    const Verdict verdict = description.verdict(typed);
    if (verdict.valid)
        Messages::information(this, verdict.message);
    else
        Messages::warning(this, verdict.message);
    close();
}

void IdentifierDialog::btnChiudiClick() {
    close();
}

namespace IdentifierChecks {

void fiscalCode(QWidget *owner, const QString &field) {
    const QString code = trimProgram(field);
    // A field of digits alone, such as 11 digits with blanks around them, goes to the VAT dialog;
    // an empty field or one with any letter opens the fiscal-code dialog with that text.
    if (code.isEmpty() || !IsStrANumber(code))
        DialogRunner::run<TfrmCodFisc>(owner,
                                       [&code](TfrmCodFisc &check) { check.setCodFisc(code); });
    else
        vatNumber(owner, code);
}

void vatNumber(QWidget *owner, const QString &field) {
    DialogRunner::run<TfrmPartitaIva>(
        owner, [&field](TfrmPartitaIva &check) { check.setPartitaIva(trimProgram(field)); });
}

void iban(QWidget *owner, const QString &field) {
    DialogRunner::run<TfrmIban>(owner,
                                [&field](TfrmIban &check) { check.setIban(trimProgram(field)); });
}

} // namespace IdentifierChecks
