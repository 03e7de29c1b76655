/*
 * Runs the window that asks for the access password, which is also the program's main window.
 * cmdOKClick deciphers the stored value and compares it with the typed text; a match emits
 * accessGranted and hides the window. Closing it ends the program through closeEvent, so the
 * window is only hidden when access is granted or when it hands over to the change window. The
 * change window calls showEmpty to bring it back.
 */
#include "access/forms/TfrmPassword.h"
#include "ui_TfrmPassword.h"

#include "access/Crypt.h"
#include "access/PasswordStore.h"
#include "access/forms/TfrmCambiaPassword.h"
#include "common/TextHelpers.h"
#include "common/forms/AppControl.h"
#include "common/forms/FieldRules.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"

#include <QCloseEvent>

TfrmPassword *frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget *parent)
    : SingleForm(parent), ui(std::make_unique<Ui::TfrmPassword>()) {
    ui->setupUi(this);
    // The window has a fixed size of 434 by 419 and is centred on the screen.
    WindowStyle::makeFixed(this, 434, 419, WindowStyle::Centre::Screen);
    WindowStyle::centrePanel(this, ui->panContainer);
    Pictures::show(ui->imgLogo, QStringLiteral("password/imgLogo"));
    Pictures::show(ui->imgTitolo, QStringLiteral("password/imgTitolo"));
    Pictures::show(ui->imgPadlock, QStringLiteral("password/imgPadlock"));

    FieldRules::highlight(ui->txtPassword, ui->effPassword);
    connect(ui->txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    // Return applies the same rule as the OK button: a field that is empty once trimmed does
    // nothing.
    FieldRules::onReturn(ui->txtPassword, [this] {
        if (!trimProgram(ui->txtPassword->text()).isEmpty())
            cmdOKClick();
    });
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(ui->btnCambiaPassword, &QPushButton::clicked, this,
            &TfrmPassword::btnCambiaPasswordClick);
}

TfrmPassword::~TfrmPassword() = default;

void TfrmPassword::FormShow() {
    ui->txtPassword->setFocus();
}

void TfrmPassword::txtPasswordChange() {
    // OK stays disabled for empty text or text made only of spaces.
    ui->cmdOK->setEnabled(!trimProgram(ui->txtPassword->text()).isEmpty());
}

void TfrmPassword::cmdOKClick() {
    try {
        ui->lblMemory->setText(PasswordStore::readValue());
        ui->lblMemory->setText(TCrypt::Desencripta(ui->lblMemory->text()));
        // The typed text passes through upperAZ and trimProgram, as the change window does before
        // it stores a password, so both sides are in the same form.
        if (trimProgram(ui->lblMemory->text()) == trimProgram(upperAZ(ui->txtPassword->text()))) {
            emit accessGranted();
            // hide, not close: closing would reach closeEvent and end the program.
            hide();
            return;
        }
        Messages::warning(this, QStringLiteral("Attenzione: password errata."));
        // The field is cleared and focused again after a wrong password, so the next try starts
        // from empty.
        ui->txtPassword->clear();
        ui->txtPassword->setFocus();
    } catch (const std::exception &) {
        // A store that cannot be read or a value that is not hexadecimal ends here; the typed text
        // stays in the field.
        Messages::plain(this, QStringLiteral("Attenzione: si è verificato un errore durante la "
                                             "procedura di lettura della password. Si consiglia "
                                             "di reinstallare il software."));
    }
}

void TfrmPassword::cmdEsciClick() {
    close();
}

void TfrmPassword::closeEvent(QCloseEvent *event) {
    // The main window: closing it, by "Esci" or by the system, ends the program.
    SingleForm::closeEvent(event);
    // The base class's close handling runs first, and only then is the program ended.
    AppControl::terminate();
}

void TfrmPassword::btnCambiaPasswordClick() {
    // This window is hidden, not closed, since closing it would end the program.
    frmCambiaPassword->show();
    hide();
}

void TfrmPassword::showEmpty() {
    // lblMemory is emptied as well, so no deciphered password is left from an earlier try.
    ui->txtPassword->clear();
    ui->lblMemory->clear();
    show();
    // The focus is set after show, so it lands on the field once the window is visible again.
    ui->txtPassword->setFocus();
}
