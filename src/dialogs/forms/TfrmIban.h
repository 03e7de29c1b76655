#pragma once

#include "dialogs/forms/IdentifierDialog.h"

#include <memory>

namespace Ui {
class TfrmIban;
}

// Tells whether an IBAN of the Italian length is well formed by its MOD 97-10 check. The
// verdict is a message; nothing goes back to the member form.
class TfrmIban : public IdentifierDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *owner);
    ~TfrmIban() override;

    // What the caller writes into the edit before showing the dialog (its own field,
    // trimmed). The typing limit does not cut it.
    void setIban(const QString &text) { setValue(text); }

private:
    std::unique_ptr<Ui::TfrmIban> ui;
};
