#pragma once

#include "common/forms/FormBase.h"

#include <QSize>
#include <QString>

#include <functional>

class QLineEdit;

// The three identifier-check dialogs (fiscal code, VAT number, IBAN): one edit, "Controlla"
// and "Chiudi". Each is built from a small description; its verdict is a message, and
// nothing goes back to the window that opened it.
class IdentifierDialog : public TarvelloDialog {
    Q_OBJECT
public:
    struct Verdict {
        bool valid; // an information when valid, a warning when not
        QString message;
    };

    struct Description {
        QSize size;
        QString picture;   // the banner's picture name
        QString edit;      // the edit's objectName
        int length;        // the typing limit, and the length the check requires
        bool digitsOnly;   // digits only; otherwise trimmed and upper-cased on key release
        QString wrongSize; // the warning for a text of another length
        std::function<QString(const QString &edit)> typed;    // the text to check
        std::function<Verdict(const QString &typed)> verdict; // for a text of the right length
    };

    void btnControllaClick();
    void btnChiudiClick();

protected:
    IdentifierDialog(QWidget *owner, Description description);
    // Once the derived dialog's design is set up.
    void build();
    // What the caller writes into the edit before showing the dialog (its own field,
    // trimmed). Neither the typing limit nor a key filter touches it.
    void setValue(const QString &text);
    void FormShow() override;

private:
    Description description;
    QLineEdit *edit = nullptr;
};

// The record forms' check pictures, one dialog each.
namespace IdentifierChecks {
// The fiscal-code field: digits alone are a VAT number; anything else, or nothing, is
// checked as a fiscal code.
void fiscalCode(QWidget *owner, const QString &field);
void vatNumber(QWidget *owner, const QString &field);
void iban(QWidget *owner, const QString &field);
} // namespace IdentifierChecks
