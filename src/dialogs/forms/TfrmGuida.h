#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmGuida;
}

// The guide window: a title and a help text handed in by its caller, and a link to the
// user's manual.
class TfrmGuida : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner);
    ~TfrmGuida() override;

    // What every caller does before showing the window: its title label and its text.
    void setTopic(const QString &title, const QString &text);

    void lnkWebClick();
    void btnChiudiClick();

private:
    std::unique_ptr<Ui::TfrmGuida> ui;
};
