#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmPassword;
}

// The first window: the access password opens the start menu.
class TfrmPassword : public SingleForm {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);
    ~TfrmPassword() override;

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    // Back from the change-password window: an empty edit with the focus in it.
    void showEmpty();

signals:
    // The right password was typed: the start-up shows the start menu on it.
    void accessGranted();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void txtPasswordChange();

    std::unique_ptr<Ui::TfrmPassword> ui;
};

extern TfrmPassword *frmPassword;
