#pragma once

#include "dialogs/forms/ExportWindow.h"

#include <memory>

namespace Ui {
class TfrmExpMovimenti;
}

// The journal export: every movement of the year that the movement form has open, in a
// grid, written on request into "Movimenti.xls" in the program folder, which the system can
// then open.
class TfrmExpMovimenti : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpMovimenti(QWidget *owner);
    ~TfrmExpMovimenti() override;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TfrmExpMovimenti> ui;
};
