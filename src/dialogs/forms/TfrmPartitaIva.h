#pragma once

#include "dialogs/forms/IdentifierDialog.h"

#include <memory>

namespace Ui {
class TfrmPartitaIva;
}

// Tells whether a VAT number is well formed by its check digit and, for a valid one, names
// the VAT office that issued it. The verdict is a message; nothing goes back to the window
// that opened the dialog.
class TfrmPartitaIva : public IdentifierDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner);
    ~TfrmPartitaIva() override;

    // What the caller writes into the edit before showing the dialog (a field of its own,
    // trimmed). Neither the typing limit nor the digit filter touches it.
    void setPartitaIva(const QString &text) { setValue(text); }

private:
    std::unique_ptr<Ui::TfrmPartitaIva> ui;
};
