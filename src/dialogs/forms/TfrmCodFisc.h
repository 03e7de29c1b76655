#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmCodFisc;
}

// Tells whether a fiscal code is well formed by its check letter. The verdict is a message;
// nothing goes back to the window that opened the dialog.
class TfrmCodFisc : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner);
    ~TfrmCodFisc() override;

    // What the caller writes into the edit before showing the dialog (its own field,
    // trimmed). The typing limit does not cut it.
    void setCodFisc(const QString &text);

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmCodFisc> ui;
};
