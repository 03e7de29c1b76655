#include "dialogs/forms/TfrmCodFisc.h"
#include "ui_TfrmCodFisc.h"

#include "common/TextHelpers.h"
#include "dialogs/CodFisc.h"

namespace {
IdentifierDialog::Description checkDescription() {
    return {
        QSize(478, 254),
        QStringLiteral("codfisc/imgLogo"),
        QStringLiteral("txtCodFisc"),
        16,
        false,
        QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                       "alfanumerici."),
        // Not trimmed here: the key release has trimmed what the user typed.
        [](const QString &edit) { return upperAZ(edit); },
        // A character outside '0'-'Z' makes the code wrong, as a wrong check letter does.
        [](const QString &code) -> IdentifierDialog::Verdict {
            if (CheckCF(code))
                return {true, QStringLiteral("Il codice fiscale digitato è VALIDO.")};
            return {false, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.")};
        },
    };
}
} // namespace

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : IdentifierDialog(owner, checkDescription()), ui(std::make_unique<Ui::TfrmCodFisc>()) {
    ui->setupUi(this);
    build();
}

TfrmCodFisc::~TfrmCodFisc() = default;
