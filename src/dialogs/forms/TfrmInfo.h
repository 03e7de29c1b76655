#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmInfo;
}

// The contact window, with a link that starts a mail to the publisher.
class TfrmInfo : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner);
    ~TfrmInfo() override;

    // The mail link handed to the system, without its enclosing quotes.
    static QString mailLink();

    void lnkWebClick();
    void btnChiudiClick();

private:
    std::unique_ptr<Ui::TfrmInfo> ui;
};
