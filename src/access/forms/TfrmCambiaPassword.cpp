/*
 * Runs the window that changes the access password. Typing in any of the three fields runs
 * fieldsChange, which enables OK only when all three hold text once trimmed. cmdOKClick checks the
 * old password against the stored one, checks that the two new entries match and fit the cipher,
 * then enciphers the new one and writes it to the store. Closing the window, by Esci or after a
 * change, runs FormClose, which brings back the password window empty.
 */
#include "access/forms/TfrmCambiaPassword.h"
#include "ui_TfrmCambiaPassword.h"

#include "access/Crypt.h"
#include "access/PasswordStore.h"
#include "access/forms/TfrmPassword.h"
#include "common/TextHelpers.h"
#include "common/forms/FieldRules.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"

TfrmCambiaPassword *frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : SingleForm(parent), ui(std::make_unique<Ui::TfrmCambiaPassword>()) {
    ui->setupUi(this);
    // The window has a fixed size of 434 by 371 and is centred on the screen.
    WindowStyle::makeFixed(this, 434, 371, WindowStyle::Centre::Screen);
    WindowStyle::centrePanel(this, ui->panContainer);
    Pictures::show(ui->imgLogo, QStringLiteral("password/imgLogo"));
    Pictures::show(ui->imgTitolo, QStringLiteral("cambiapassword/imgTitolo"));
    Pictures::show(ui->imgChiave, QStringLiteral("cambiapassword/imgChiave"));

    FieldRules::highlight(ui->txtPasswordOld, ui->effPasswordOld);
    FieldRules::highlight(ui->txtPasswordNew, ui->effPasswordNew);
    FieldRules::highlight(ui->txtConferma, ui->effConferma);
    // Return moves through the three fields in a ring and never presses OK.
    FieldRules::returnChain({ui->txtPasswordOld, ui->txtPasswordNew, ui->txtConferma}, true);
    // All three fields feed the same check, so OK follows whichever field was edited last.
    for (QLineEdit *edit : {ui->txtPasswordOld, ui->txtPasswordNew, ui->txtConferma})
        connect(edit, &QLineEdit::textChanged, this, &TfrmCambiaPassword::fieldsChange);
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

TfrmCambiaPassword::~TfrmCambiaPassword() = default;

void TfrmCambiaPassword::FormShow() {
    ui->txtPasswordOld->clear();
    ui->txtPasswordNew->clear();
    ui->txtConferma->clear();
    // lblMemory holds the stored and then the deciphered password while cmdOKClick runs; it is
    // emptied here so that none of it lasts from an earlier showing. Clearing a field that held
    // text also runs fieldsChange, which then disables OK.
    ui->lblMemory->clear();
    ui->txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::FormClose() {
    // The password window comes back with its field and label empty, however this window was
    // closed.
    frmPassword->showEmpty();
}

void TfrmCambiaPassword::cmdEsciClick() {
    close();
}

void TfrmCambiaPassword::fieldsChange() {
    // Text made only of spaces does not count, so "   " in any field keeps OK disabled.
    ui->cmdOK->setEnabled(!trimProgram(ui->txtPasswordOld->text()).isEmpty() &&
                          !trimProgram(ui->txtPasswordNew->text()).isEmpty() &&
                          !trimProgram(ui->txtConferma->text()).isEmpty());
}

// Both new entries are cleared together so that they are typed again as a pair.
void TfrmCambiaPassword::askNewPasswordAgain() {
    ui->txtPasswordNew->clear();
    ui->txtConferma->clear();
    ui->txtPasswordNew->setFocus();
}

void TfrmCambiaPassword::cmdOKClick() {
    try {
        // A missing store gives an empty value; since OK needs text in the old password field,
        // that case ends as a wrong old password.
        ui->lblMemory->setText(PasswordStore::readValue());
        ui->lblMemory->setText(TCrypt::Desencripta(ui->lblMemory->text()));
        // The typed old password passes through upperAZ and trimProgram, the same steps the new
        // one takes at 796 before it is stored.
        if (trimProgram(ui->lblMemory->text()) !=
            trimProgram(upperAZ(ui->txtPasswordOld->text()))) {
            Messages::plain(this, QStringLiteral("Attenzione: vecchia password errata."));
            ui->txtPasswordOld->clear();
            ui->txtPasswordOld->setFocus();
            return;
        }
        // The two new entries are compared as typed, only trimmed; upperAZ is applied afterwards,
        // at 796.
        if (trimProgram(ui->txtPasswordNew->text()) != trimProgram(ui->txtConferma->text())) {
            Messages::plain(this, QStringLiteral("Attenzione: la nuova password non è stata "
                                                 "confermata correttamente. E' necessario "
                                                 "reinserire entrambi i valori."));
            askNewPasswordAgain();
            return;
        }
        // This is the text that is enciphered and stored, and the one the password window will
        // compare against.
        const QString password = trimProgram(upperAZ(ui->txtPasswordNew->text()));
        // A password the cipher cannot keep whole could never be typed again: refuse it
        // before anything is written.
        if (!TCrypt::fitsCipher(password)) {
            Messages::plain(this, QStringLiteral("Attenzione: la nuova password può contenere al "
                                                 "massimo 255 caratteri, scelti tra lettere, "
                                                 "cifre e simboli dell'alfabeto latino (non sono "
                                                 "ammessi, per esempio, il simbolo dell'euro o "
                                                 "le virgolette tipografiche). E' necessario "
                                                 "reinserire entrambi i valori."));
            askNewPasswordAgain();
            return;
        }
        // writeValue throws StoreError and changes nothing when the store is missing or cannot be
        // written; the window then stays open and shows the error message instead of closing.
        PasswordStore::writeValue(TCrypt::Encripta(password));
        Messages::plain(this, QStringLiteral("Modifica della password completata con successo."));
        close();
    } catch (const std::exception &) {
        // The password store or the cipher failing at any step, not an archive.
        Messages::plain(this, QStringLiteral("Attenzione: si è verificato un errore durante la "
                                             "procedura di modifica della password. Si consiglia "
                                             "di reinstallare il software."));
    }
}
