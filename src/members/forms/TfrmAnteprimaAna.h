#pragma once

#include "members/forms/MemberSheetDialog.h"

#include <memory>

namespace Ui {
class TfrmAnteprimaAna;
}

// Shows the record sheet of the member shown in the print preview, from which it can be printed.
class TfrmAnteprimaAna : public MemberSheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaAna(QWidget *owner);
    ~TfrmAnteprimaAna() override;

private:
    std::unique_ptr<Ui::TfrmAnteprimaAna> ui;
};
