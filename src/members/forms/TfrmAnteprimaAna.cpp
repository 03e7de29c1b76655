/*
 * Builds the member sheet dialog in preview mode, fills its controls and shows the preview
 * picture.
 */
#include "members/forms/TfrmAnteprimaAna.h"
#include "ui_TfrmAnteprimaAna.h"

TfrmAnteprimaAna::TfrmAnteprimaAna(QWidget *owner)
    : MemberSheetDialog(owner, Output::Preview), ui(std::make_unique<Ui::TfrmAnteprimaAna>()) {
    ui->setupUi(this);
    FormCreate(controlsOf(*ui), QStringLiteral("schedaana/imgAnteprima"));
}

TfrmAnteprimaAna::~TfrmAnteprimaAna() = default;
