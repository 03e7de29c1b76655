/*
 * Builds member and movement records from field structs with plain defaults, so a test names only
 * the values its case is about.
 */
#include "support/Records.h"

TSchedaSocio memberRecord(const MemberFields &fields) {
    TSchedaSocio record;
    record.CognomeNome = fields.name;
    record.Quota = fields.fee;
    record.DataSca = fields.expiry;
    record.Preavviso = fields.days;
    record.Tessera = fields.card;
    record.CodFisc = fields.fiscalCode;
    record.Citta = fields.town;
    return record;
}

TSchedaMovimento movementRecord(const MovementFields &fields) {
    TSchedaMovimento record;
    // Only a leading minus makes an exit; an amount with no sign counts as an entry, the same as
    // one starting with "+".
    const bool entry = !fields.signedAmount.startsWith(QLatin1Char('-'));
    QString amount = fields.signedAmount;
    // The sign is dropped from Importo, so "-25,00" is stored as "25,00"; Totale is then rebuilt
    // from the entry flag and that unsigned amount.
    if (amount.startsWith(QLatin1Char('+')) || amount.startsWith(QLatin1Char('-')))
        amount.remove(0, 1);
    record.Entrata = MovementFlag::text(entry);
    record.Uscita = MovementFlag::text(!entry);
    record.Data = fields.date;
    record.Causale = fields.reason;
    record.DataSca = fields.dueDate;
    record.Preavviso = fields.days;
    record.Importo = amount;
    record.Totale = MovementAmount::signedText(entry, record.Importo);
    record.Pagatore = fields.payer;
    record.Beneficiario = fields.beneficiary;
    record.Saldato = MovementFlag::text(fields.settled);
    return record;
}
