#pragma once

#include "dialogs/forms/ExportWindow.h"

#include <memory>

namespace Ui {
class TfrmExpAnagrafica;
}

// The members export: every record of the members archive in a grid, written on request
// into "Redo.xls" in the program folder, which the system can then open.
class TfrmExpAnagrafica : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpAnagrafica(QWidget *owner);
    ~TfrmExpAnagrafica() override;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TfrmExpAnagrafica> ui;
};
