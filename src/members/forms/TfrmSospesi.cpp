/*
 * Sets up the due-members window for memberships coming due, with its list kind, print title and
 * logo.
 */
#include "members/forms/TfrmSospesi.h"
#include "ui_TfrmSospesi.h"

TfrmSospesi::TfrmSospesi(QWidget *owner)
    : MemberDueWindow(owner, MemberDueLists::Kind::Due), ui(std::make_unique<Ui::TfrmSospesi>()) {
    ui->setupUi(this);
    FormCreate(ui->panContainer, ListKind::Sospesi, PrintTitle, QStringLiteral("sospesi/imgLogo"));
}

TfrmSospesi::~TfrmSospesi() = default;
