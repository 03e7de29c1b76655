#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmStampaMovimento;
}

// Prints the sheet of the movement that the movement form shows, saved or not, through the
// print dialog.
class TfrmStampaMovimento : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmStampaMovimento(QWidget *owner);
    ~TfrmStampaMovimento() override;

    void btnStampaClick();
    void btnAnnullaClick();

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmStampaMovimento> ui;
};
