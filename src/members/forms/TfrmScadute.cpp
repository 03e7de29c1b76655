/*
 * Sets up the due-members window for expired memberships, with its list kind, print title and logo
 * picture.
 */
#include "members/forms/TfrmScadute.h"
#include "ui_TfrmScadute.h"

TfrmScadute::TfrmScadute(QWidget *owner)
    : MemberDueWindow(owner, MemberDueLists::Kind::Expired),
      ui(std::make_unique<Ui::TfrmScadute>()) {
    ui->setupUi(this);
    FormCreate(ui->panContainer, ListKind::Scadute, PrintTitle, QStringLiteral("scadute/imgLogo"));
}

TfrmScadute::~TfrmScadute() = default;
