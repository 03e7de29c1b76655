/*
 * Lays out the movement record and binds it to TSchedaMovimento. A width table yields the offset
 * table at compile time, and a parallel table of member pointers ties each MovementField id to its
 * QString member. Together they form the Layout that encodes records, decodes them and reads
 * single fields. The flag and amount helpers build and read the texts the form stores in Entrata,
 * Uscita, Saldato and Totale.
 */
#include "journal/MovementRecord.h"

#include "common/Cp1252.h"
#include "common/TextHelpers.h"

namespace {

// Widths in table order; each field takes its width plus the length byte, one after the
// other from offset 0.
constexpr std::array<int, MovementField::Count> Widths = {
    2,   2,   10,  250, 250, 10,  3, 15, 15, // Entrata .. Totale
    50,  50,  16,  11,  50,  50,             // Pagatore .. Email
    250, 50,  50,  250, 250, 250, 2,         // Pagamento .. Saldato
    250, 250, 250, 250, 250, 250,            // File01 .. Desc03
};

// Each offset is the previous offset plus that field's width and one byte: Entrata at 0, Uscita at
// 3, Data at 6.
constexpr std::array<FieldSpec, MovementField::Count> Table = RecordCodec::layOut(Widths);
// Stops the build when the widths no longer add up to the record size, so changing a width here
// also means changing RecordSize.
static_assert(Table.back().offset + Table.back().width + 1 == TSchedaMovimento::RecordSize);

using TextMember = QString TSchedaMovimento::*;
// Must follow the order of MovementField, since text() and the Layout index it by field id; a swap
// would store one field's text in another's place.
constexpr std::array<TextMember, MovementField::Count> Members = {
    &TSchedaMovimento::Entrata,    &TSchedaMovimento::Uscita,       &TSchedaMovimento::Data,
    &TSchedaMovimento::Causale,    &TSchedaMovimento::Promemoria,   &TSchedaMovimento::DataSca,
    &TSchedaMovimento::Preavviso,  &TSchedaMovimento::Importo,      &TSchedaMovimento::Totale,
    &TSchedaMovimento::Pagatore,   &TSchedaMovimento::RecapitoPag,  &TSchedaMovimento::CodFisc,
    &TSchedaMovimento::PartitaIva, &TSchedaMovimento::Tessera,      &TSchedaMovimento::Email,
    &TSchedaMovimento::Pagamento,  &TSchedaMovimento::Beneficiario, &TSchedaMovimento::RecapitoBen,
    &TSchedaMovimento::Ricevuta,   &TSchedaMovimento::Note,         &TSchedaMovimento::Tariffa,
    &TSchedaMovimento::Saldato,    &TSchedaMovimento::File01,       &TSchedaMovimento::File02,
    &TSchedaMovimento::File03,     &TSchedaMovimento::Desc01,       &TSchedaMovimento::Desc02,
    &TSchedaMovimento::Desc03,
};

constexpr RecordCodec::Layout<TSchedaMovimento, MovementField::Count> Record{Table, Members};

// The width that fitsSignedField measures the signed amount against.
constexpr int SignedWidth = Widths[MovementField::Totale];

} // namespace

const std::array<FieldSpec, MovementField::Count> &TSchedaMovimento::fieldTable() {
    return Table;
}

QString &TSchedaMovimento::text(MovementField::Id id) {
    return this->*Members[id];
}

const QString &TSchedaMovimento::text(MovementField::Id id) const {
    return this->*Members[id];
}

QByteArray TSchedaMovimento::encode() const {
    return Record.encode(*this);
}

TSchedaMovimento TSchedaMovimento::decode(const QByteArray &record) {
    return Record.decode(record);
}

QString TSchedaMovimento::decodeField(QByteArrayView record, MovementField::Id id) {
    return Record.decodeField(record, id);
}

namespace MovementFlag {

QString text(bool set) {
    return set ? Si : No;
}

std::optional<bool> value(const QString &stored) {
    // Trimmed first, so blanks stored around the flag do not stop it from matching.
    const QString flag = trimProgram(stored);
    if (flag == Si)
        return true;
    if (flag == No)
        return false;
    return std::nullopt;
}

} // namespace MovementFlag

namespace MovementAmount {

QString signedText(bool entry, const QString &amount) {
    // An entry with the amount " 12,50" gives "+12,50"; an exit with it gives "-12,50".
    return QLatin1Char(entry ? '+' : '-') + trimProgram(amount);
}

bool fitsSignedField(const QString &amount) {
    // Measured as stored: one byte per character in Windows-1252.
    return Cp1252::encode(signedText(true, amount)).size() <= SignedWidth;
}

} // namespace MovementAmount
