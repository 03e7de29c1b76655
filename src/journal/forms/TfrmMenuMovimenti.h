#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmMenuMovimenti;
}

// The year chooser, entrance to the cash journal: the user types a year of four digits and
// opens that year's archive in the movement form; closed any other way, it goes back to
// the start menu.
class TfrmMenuMovimenti : public SingleForm {
    Q_OBJECT
public:
    explicit TfrmMenuMovimenti(QWidget *parent = nullptr);
    ~TfrmMenuMovimenti() override;

    void btnApriPreventiviClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmMenuMovimenti> ui;
};

extern TfrmMenuMovimenti *frmMenuMovimenti;
