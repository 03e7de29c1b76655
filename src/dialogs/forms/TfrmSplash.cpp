/*
 * Shows the about window: a fixed-size dialog centred on its owner. Its link label shows the
 * publisher's web host, and a button closes the window. Clicking the link opens the publisher's
 * web link through the system opener.
 */
#include "dialogs/forms/TfrmSplash.h"
#include "ui_TfrmSplash.h"

#include "common/Publisher.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/OpenURL.h"
#include "dialogs/forms/LinkText.h"

TfrmSplash::TfrmSplash(QWidget *owner)
    : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmSplash>()) {
    ui->setupUi(this);
    WindowStyle::makeFixed(this, 661, 467, WindowStyle::Centre::Owner);
    WindowStyle::setVerticalGradient(this, Qt::white, QColor(0x35, 0x25, 0x25));
    WindowStyle::centrePanel(this, ui->panContainer);
    Pictures::show(ui->imgLogo, QStringLiteral("splash/imgLogo"));
    Pictures::show(ui->imgWeb, QStringLiteral("splash/imgWeb"));
    ui->lnkWeb->setText(Publisher::webHost);

    LinkText::bind(ui->lnkWeb, ui->imgWeb, [this] { lnkWebClick(); });
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
}

TfrmSplash::~TfrmSplash() = default;

void TfrmSplash::lnkWebClick() {
    // Unlike the manual and mail links, this link is passed without enclosing quotes.
    TMisc::Open(Publisher::webLink);
}

void TfrmSplash::btnChiudiClick() {
    close();
}
