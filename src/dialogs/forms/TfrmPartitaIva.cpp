#include "dialogs/forms/TfrmPartitaIva.h"
#include "ui_TfrmPartitaIva.h"

#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/forms/FieldRules.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/PartitaIva.h"
#include "dialogs/forms/CheckDialogLook.h"


TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmPartitaIva>()) {
    ui->setupUi(this);
    WindowStyle::makeFixed(this, 480, 254, WindowStyle::Centre::Screen);
    CheckDialogLook::dress(this, ui->panContainer, ui->txtPartitaIva);
    Pictures::show(ui->imgLogo, QStringLiteral("partitaiva/imgLogo"));

    // Return only moves on to "Controlla": the check runs when that button is pressed.
    FieldRules::returnMovesTo(ui->txtPartitaIva, ui->btnControlla);
    CheckDialogLook::pressOnReturn(ui->btnControlla);
    CheckDialogLook::pressOnReturn(ui->btnChiudi);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
    FormCreate();
}

TfrmPartitaIva::~TfrmPartitaIva() = default;

void TfrmPartitaIva::FormCreate() {
    FormatSettings::applyProgramFormats();
    // Digits, Backspace, Delete and the two arrows only, at most 11 of them typed.
    FieldRules::digitsOnly(ui->txtPartitaIva, 11);
}

void TfrmPartitaIva::FormShow() {
    ui->txtPartitaIva->setFocus();
}

void TfrmPartitaIva::setPartitaIva(const QString &text) {
    ui->txtPartitaIva->setText(text);
}

void TfrmPartitaIva::btnControllaClick() {
    const QString number = UpperAZ(ui->txtPartitaIva->text());
    if (number.size() != 11) {
        Messages::warning(this, QStringLiteral("Attenzione: la partita IVA deve essere composta "
                                               "da 11 caratteri numerici."));
        ui->txtPartitaIva->setFocus();
        return;
    }
    if (!CheckPIVA(number)) {
        Messages::warning(this, QStringLiteral("Attenzione: il numero di partita IVA digitato "
                                               "risulta ERRATO!\r\n\r\nNon è quindi possibile "
                                               "fornire informazioni relative all'Ufficio IVA "
                                               "che lo ha rilasciato."));
    } else {
        // An office code without a row leaves the name empty; the full stop stays.
        const QString office = nomeUfficioIva(MidStr(number, 8, 3));
        Messages::information(this, QStringLiteral("Il numero di partita IVA digitato risulta "
                                                   "VALIDO.\r\n\r\nE' stato rilasciato "
                                                   "dall'Ufficio IVA del Comune di ") +
                                        office + QLatin1Char('.'));
    }
    close();
}

void TfrmPartitaIva::btnChiudiClick() {
    close();
}
