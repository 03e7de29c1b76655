#include "dialogs/forms/TfrmIban.h"
#include "ui_TfrmIban.h"

#include "common/TextHelpers.h"
#include "dialogs/Iban.h"

namespace {
IdentifierDialog::Description checkDescription() {
    return {
        QSize(608, 270),
        QStringLiteral("iban/imgLogo"),
        QStringLiteral("txtIban"),
        27,
        false,
        QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."),
        // The length counts the blanks inside, so an IBAN written in groups is refused here
        // although the check itself would drop them.
        [](const QString &edit) { return trimProgram(edit); },
        [](const QString &iban) -> IdentifierDialog::Verdict {
            if (CheckIBAN(iban))
                return {true, QStringLiteral("L'IBAN digitato è VALIDO.")};
            return {false, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!")};
        },
    };
}
} // namespace

TfrmIban::TfrmIban(QWidget *owner)
    : IdentifierDialog(owner, checkDescription()), ui(std::make_unique<Ui::TfrmIban>()) {
    ui->setupUi(this);
    build();
}

TfrmIban::~TfrmIban() = default;
