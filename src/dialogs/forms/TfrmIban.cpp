#include "dialogs/forms/TfrmIban.h"
#include "ui_TfrmIban.h"

#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/forms/FieldRules.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/Iban.h"
#include "dialogs/forms/CheckDialogLook.h"


TfrmIban::TfrmIban(QWidget *owner) : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmIban>()) {
    ui->setupUi(this);
    WindowStyle::makeFixed(this, 608, 270, WindowStyle::Centre::Screen);
    CheckDialogLook::dress(this, ui->panContainer, ui->txtIban);
    Pictures::show(ui->imgLogo, QStringLiteral("iban/imgLogo"));

    // Return only moves on to "Controlla": the check runs when that button is pressed.
    FieldRules::returnMovesTo(ui->txtIban, ui->btnControlla);
    FieldRules::trimUpperOnKeyRelease(ui->txtIban);
    CheckDialogLook::pressOnReturn(ui->btnControlla);
    CheckDialogLook::pressOnReturn(ui->btnChiudi);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmIban::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmIban::btnChiudiClick);
    FormCreate();
}

TfrmIban::~TfrmIban() = default;

void TfrmIban::FormCreate() {
    FormatSettings::applyProgramFormats();
    FieldRules::limitTyping(ui->txtIban, 27);
}

void TfrmIban::FormShow() {
    ui->txtIban->setFocus();
}

void TfrmIban::setIban(const QString &text) {
    ui->txtIban->setText(text);
}

void TfrmIban::btnControllaClick() {
    // The length counts the blanks inside, so an IBAN written in groups is refused here
    // although the check itself would drop them.
    const QString iban = TrimProgram(ui->txtIban->text());
    if (iban.size() != 27) {
        Messages::warning(this,
                          QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri "
                                         "alfanumerici."));
        ui->txtIban->setFocus();
        return;
    }
    if (CheckIBAN(iban))
        Messages::information(this, QStringLiteral("L'IBAN digitato è VALIDO."));
    else
        Messages::warning(this, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
    close();
}

void TfrmIban::btnChiudiClick() {
    close();
}
