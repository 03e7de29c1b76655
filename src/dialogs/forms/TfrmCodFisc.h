#pragma once

#include "dialogs/forms/IdentifierDialog.h"

#include <memory>

namespace Ui {
class TfrmCodFisc;
}

// Tells whether a fiscal code is well formed by its check letter.
class TfrmCodFisc : public IdentifierDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner);
    ~TfrmCodFisc() override;

    // What the caller writes into the edit before showing the dialog (its own field,
    // trimmed). The typing limit does not cut it.
    void setCodFisc(const QString &text) { setValue(text); }

private:
    std::unique_ptr<Ui::TfrmCodFisc> ui;
};
