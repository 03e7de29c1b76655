#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmSplash;
}

// The about window, with a link to the publisher's web site.
class TfrmSplash : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner);
    ~TfrmSplash() override;

    void lnkWebClick();
    void btnChiudiClick();

private:
    std::unique_ptr<Ui::TfrmSplash> ui;
};
