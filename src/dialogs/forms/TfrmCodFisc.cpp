#include "dialogs/forms/TfrmCodFisc.h"
#include "ui_TfrmCodFisc.h"

#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/forms/FieldRules.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/CodFisc.h"
#include "dialogs/forms/CheckDialogLook.h"


TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmCodFisc>()) {
    ui->setupUi(this);
    WindowStyle::makeFixed(this, 478, 254, WindowStyle::Centre::Screen);
    CheckDialogLook::dress(this, ui->panContainer, ui->txtCodFisc);
    Pictures::show(ui->imgLogo, QStringLiteral("codfisc/imgLogo"));

    // Return only moves on to "Controlla": the check runs when that button is pressed.
    FieldRules::returnMovesTo(ui->txtCodFisc, ui->btnControlla);
    FieldRules::trimUpperOnKeyRelease(ui->txtCodFisc);
    CheckDialogLook::pressOnReturn(ui->btnControlla);
    CheckDialogLook::pressOnReturn(ui->btnChiudi);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
    FormCreate();
}

TfrmCodFisc::~TfrmCodFisc() = default;

void TfrmCodFisc::FormCreate() {
    FormatSettings::applyProgramFormats();
    FieldRules::limitTyping(ui->txtCodFisc, 16);
}

void TfrmCodFisc::FormShow() {
    ui->txtCodFisc->setFocus();
}

void TfrmCodFisc::setCodFisc(const QString &text) {
    ui->txtCodFisc->setText(text);
}

void TfrmCodFisc::btnControllaClick() {
    // Not trimmed here: the key release has trimmed what the user typed.
    const QString code = UpperAZ(ui->txtCodFisc->text());
    if (code.size() != 16) {
        Messages::warning(this, QStringLiteral("Attenzione: il codice fiscale deve essere composto "
                                               "da 16 caratteri alfanumerici."));
        ui->txtCodFisc->setFocus();
        return;
    }
    // A character outside '0'-'Z' makes the code wrong, as a wrong check letter does.
    if (CheckCF(code))
        Messages::information(this, QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        Messages::warning(this, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
    close();
}

void TfrmCodFisc::btnChiudiClick() {
    close();
}
