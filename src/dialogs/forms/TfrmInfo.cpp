/*
 * Shows the contact window: a fixed-size dialog whose link label shows the publisher's contact
 * address. Clicking the link opens a new mail through the system opener. mailLink builds the
 * mailto link with a fixed subject and body, and lnkWebClick puts quotes around it before handing
 * it on.
 */
#include "dialogs/forms/TfrmInfo.h"
#include "ui_TfrmInfo.h"

#include "common/Publisher.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/OpenURL.h"
#include "dialogs/forms/LinkText.h"

TfrmInfo::TfrmInfo(QWidget *owner) : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmInfo>()) {
    ui->setupUi(this);
    WindowStyle::makeFixed(this, 473, 579, WindowStyle::Centre::Screen);
    WindowStyle::setVerticalGradient(this, Qt::black, Qt::white);
    Pictures::show(ui->imgLogo, QStringLiteral("info/imgLogo"));
    Pictures::show(ui->imgEmail, QStringLiteral("info/imgEmail"));
    // The label shows only the bare address. The full link, with its subject and body, is built
    // only when the link is clicked.
    ui->lnkWeb->setText(Publisher::contactMail);

    LinkText::bind(ui->lnkWeb, ui->imgEmail, [this] { lnkWebClick(); });
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
}

TfrmInfo::~TfrmInfo() = default;

QString TfrmInfo::mailLink() {
    // Nothing is percent-encoded: the link reaches the opener as one argument as it is.
    return QStringLiteral("mailto:") + Publisher::contactMail + QStringLiteral("?subject=") +
           QStringLiteral("Software Tarvello") + QStringLiteral("&body=") +
           QStringLiteral(
               "Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
}

void TfrmInfo::lnkWebClick() {
    // The quotes keep the whole link, with the blanks of its subject and body, as one argument.
    TMisc::Open(QLatin1Char('"') + mailLink() + QLatin1Char('"'));
}

void TfrmInfo::btnChiudiClick() {
    close();
}
