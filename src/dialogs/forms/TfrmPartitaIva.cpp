/*
 * Sets up the VAT number checker on the shared identifier dialog. checkDescription supplies the
 * window size, the logo, the edit name, an 11-character typing limit with the digit filter on, the
 * length warning, the upper-casing of the typed text and the verdict. For a number that passes
 * CheckPIVA, the verdict also names the issuing office, looked up from three of its characters.
 */
#include "dialogs/forms/TfrmPartitaIva.h"
#include "ui_TfrmPartitaIva.h"

#include "common/TextHelpers.h"
#include "dialogs/PartitaIva.h"

namespace {
// The unnamed true switches on the digit-only typing filter, which the fiscal code and IBAN
// dialogs leave off.
IdentifierDialog::Description checkDescription() {
    return {
        QSize(480, 254),
        QStringLiteral("partitaiva/imgLogo"),
        QStringLiteral("txtPartitaIva"),
        // Digits, Backspace, Delete and the two arrows only, at most 11 of them typed.
        11,
        true,
        QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri "
                       "numerici."),
        [](const QString &edit) { return upperAZ(edit); },
        [](const QString &number) -> IdentifierDialog::Verdict {
            // A number that fails the check gets a negative verdict. Its message says why no
            // office can be named.
            if (!CheckPIVA(number))
                return {false, QStringLiteral("Attenzione: il numero di partita IVA digitato "
                                              "risulta ERRATO!\r\n\r\nNon è quindi possibile "
                                              "fornire informazioni relative all'Ufficio IVA "
                                              "che lo ha rilasciato.")};
            // An office code without a row leaves the name empty; the full stop stays.
            const QString office = nomeUfficioIva(MidStr(number, 8, 3));
            // The office name goes between the fixed sentence and a closing full stop. The CRLF
            // pairs put a blank line between the verdict and the office.
            return {true, QStringLiteral("Il numero di partita IVA digitato risulta "
                                         "VALIDO.\r\n\r\nE' stato rilasciato "
                                         "dall'Ufficio IVA del Comune di ") +
                              office + QLatin1Char('.')};
        },
    };
}
} // namespace

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : IdentifierDialog(owner, checkDescription()), ui(std::make_unique<Ui::TfrmPartitaIva>()) {
    ui->setupUi(this);
    // build is called only after setupUi has created the form's controls.
    build();
}

TfrmPartitaIva::~TfrmPartitaIva() = default;
