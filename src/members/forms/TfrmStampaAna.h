#pragma once

#include "members/forms/MemberSheetDialog.h"

#include <memory>

namespace Ui {
class TfrmStampaAna;
}

// Prints the record sheet of the member shown, through the print dialog.
class TfrmStampaAna : public MemberSheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaAna(QWidget *owner);
    ~TfrmStampaAna() override;

private:
    std::unique_ptr<Ui::TfrmStampaAna> ui;
};
