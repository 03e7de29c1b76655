/*
 * Builds the start menu window. The constructor styles it full-screen, with a gradient behind a
 * centred panel, loads each picture by its object name and connects every clickable part to its
 * handler. The three module entries go through openModule, which shows the module window held in
 * that module's global pointer and then hides the menu. The info, splash and guide windows run as
 * dialogs over the menu, and the exit picture and closing the window both end the program through
 * AppControl.
 */
#include "app/forms/TfrmAvvio.h"
#include "ui_TfrmAvvio.h"

#include "app/GuideTexts.h"
#include "budget/forms/TfrmMenuZiziduze.h"
#include "common/FormatSettings.h"
#include "common/Publisher.h"
#include "common/forms/AppControl.h"
#include "common/forms/DialogRunner.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/OpenURL.h"
#include "dialogs/forms/TfrmGuida.h"
#include "dialogs/forms/TfrmInfo.h"
#include "dialogs/forms/TfrmSplash.h"
#include "journal/forms/TfrmMenuMovimenti.h"
#include "members/forms/TfrmAnagrafica.h"

// The one start menu is reached through this global pointer, which stays null until an instance is
// assigned to it.
TfrmAvvio *frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget *parent) : SingleForm(parent), ui(std::make_unique<Ui::TfrmAvvio>()) {
    ui->setupUi(this);
    WindowStyle::makeMaximized(this);
    WindowStyle::setVerticalGradient(this, QColor(0x5D, 0x85, 0xA6), Qt::white);
    WindowStyle::centrePanel(this, ui->panContainer);

    // Each picture's image is looked up as "avvio/" plus its widget's object name, so renaming a
    // widget in the form also means renaming its image.
    const QList<QLabel *> pictures = {
        ui->imgIcona,     ui->imgTitolo,   ui->imgSottotitolo, ui->imgInfo,      ui->imgGuida,
        ui->imgRedo,      ui->btnRedo,     ui->infRedo,        ui->imgMovimenti, ui->btnMovimenti,
        ui->infMovimenti, ui->imgZiziduze, ui->btnZiziduze,    ui->infZiziduze,  ui->imgSito,
        ui->imgCopyright, ui->imgEsci};
    for (QLabel *picture : pictures)
        Pictures::show(picture, QStringLiteral("avvio/") + picture->objectName());

    // Each entry is an illustration, a button face and a blurb, all with one handler.
    for (ClickableLabel *part : {ui->imgRedo, ui->btnRedo, ui->infRedo})
        connect(part, &ClickableLabel::clicked, this, &TfrmAvvio::imgRedoClick);
    for (ClickableLabel *part : {ui->imgMovimenti, ui->btnMovimenti, ui->infMovimenti})
        connect(part, &ClickableLabel::clicked, this, &TfrmAvvio::imgMovimentiClick);
    for (ClickableLabel *part : {ui->imgZiziduze, ui->btnZiziduze, ui->infZiziduze})
        connect(part, &ClickableLabel::clicked, this, &TfrmAvvio::imgZiziduzeClick);
    connect(ui->imgInfo, &ClickableLabel::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(ui->imgCopyright, &ClickableLabel::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(ui->imgGuida, &ClickableLabel::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(ui->imgSito, &ClickableLabel::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(ui->imgEsci, &ClickableLabel::clicked, this, &TfrmAvvio::imgEsciClick);

    // Runs last, once the widgets exist and are connected, and puts the program's formats in
    // force.
    FormCreate();
}

TfrmAvvio::~TfrmAvvio() = default;

void TfrmAvvio::FormCreate() {
    FormatSettings::applyProgramFormats();
}

// A module whose global pointer is still null is ignored, so the menu is never hidden with no
// window shown in its place.
void TfrmAvvio::openModule(QWidget *module) {
    if (!module)
        return;
    module->show();
    hide();
}

void TfrmAvvio::imgRedoClick() {
    openModule(frmAnagrafica);
}

void TfrmAvvio::imgMovimentiClick() {
    openModule(frmMenuMovimenti);
}

void TfrmAvvio::imgZiziduzeClick() {
    openModule(frmMenuZiziduze);
}

void TfrmAvvio::imgInfoClick() {
    DialogRunner::run<TfrmInfo>(this);
}

void TfrmAvvio::imgCopyrightClick() {
    DialogRunner::run<TfrmSplash>(this);
}

void TfrmAvvio::imgGuidaClick() {
    // The callback gets the guide dialog and sets its topic to the overview title and text.
    DialogRunner::run<TfrmGuida>(this, [](TfrmGuida &guide) {
        guide.setTopic(GuideTexts::overviewTitle, GuideTexts::overviewText());
    });
}

void TfrmAvvio::imgSitoClick() {
    // The publisher's web link is opened through TMisc::Open.
    TMisc::Open(Publisher::webLink);
}

void TfrmAvvio::imgEsciClick() {
    AppControl::terminate();
}

// Closing the menu window ends the whole program, just as the exit picture does.
void TfrmAvvio::FormClose() {
    AppControl::terminate();
}
