#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmCambiaPassword;
}

// Changes the access password; reached from the password window and always back to it.
class TfrmCambiaPassword : public SingleForm {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);
    ~TfrmCambiaPassword() override;

    void cmdOKClick();
    void cmdEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void fieldsChange();
    void askNewPasswordAgain();

    std::unique_ptr<Ui::TfrmCambiaPassword> ui;
};

extern TfrmCambiaPassword *frmCambiaPassword;
