/*
 * Builds the member sheet dialog in print mode, fills its controls and shows the print picture.
 */
#include "members/forms/TfrmStampaAna.h"
#include "ui_TfrmStampaAna.h"

TfrmStampaAna::TfrmStampaAna(QWidget *owner)
    : MemberSheetDialog(owner, Output::Print), ui(std::make_unique<Ui::TfrmStampaAna>()) {
    ui->setupUi(this);
    FormCreate(controlsOf(*ui), QStringLiteral("schedaana/imgStampa"));
}

TfrmStampaAna::~TfrmStampaAna() = default;
