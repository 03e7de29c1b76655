/*
 * Shows a help window: a fixed-size dialog centred on the screen, with a title and a plain text
 * that the caller supplies through setTopic, a close button, and a link that hands the user's
 * manual in the program folder to the system opener. The constructor styles the window and binds
 * the link before any topic is set.
 */
#include "dialogs/forms/TfrmGuida.h"
#include "ui_TfrmGuida.h"

#include "common/ProgramFolder.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/OpenURL.h"
#include "dialogs/forms/LinkText.h"

TfrmGuida::TfrmGuida(QWidget *owner)
    : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmGuida>()) {
    ui->setupUi(this);
    WindowStyle::makeFixed(this, 670, 572, WindowStyle::Centre::Screen);
    WindowStyle::setVerticalGradient(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));
    WindowStyle::centrePanel(this, ui->panContainer);
    Pictures::show(ui->imgLogo, QStringLiteral("guida/imgLogo"));
    Pictures::show(ui->imgPDF, QStringLiteral("guida/imgPDF"));
    // Sizes the title label to the text it has from the form. setTopic sizes it again once it sets
    // the real title.
    ui->lblTitolo->adjustSize();

    LinkText::bind(ui->lnkWeb, ui->imgPDF, [this] { lnkWebClick(); });
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

TfrmGuida::~TfrmGuida() = default;

void TfrmGuida::setTopic(const QString &title, const QString &text) {
    ui->lblTitolo->setText(title);
    ui->lblTitolo->adjustSize();
    ui->txtGuida->setPlainText(text);
}

void TfrmGuida::lnkWebClick() {
    // The path is wrapped in double quotes so that a program folder whose name holds blanks
    // reaches the opener as one argument.
    TMisc::Open(QLatin1Char('"') + ProgramFolder::file(QStringLiteral("Guida.pdf")) +
                QLatin1Char('"'));
}

void TfrmGuida::btnChiudiClick() {
    close();
}
