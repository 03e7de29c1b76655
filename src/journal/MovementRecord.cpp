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

constexpr std::array<FieldSpec, MovementField::Count> buildTable() {
    std::array<FieldSpec, MovementField::Count> table{};
    int offset = 0;
    for (int i = 0; i < MovementField::Count; ++i) {
        table[i] = FieldSpec{offset, Widths[i]};
        offset += Widths[i] + 1;
    }
    return table;
}

constexpr std::array<FieldSpec, MovementField::Count> Table = buildTable();
static_assert(Table.back().offset + Table.back().width + 1 == TSchedaMovimento::RecordSize);

using TextMember = QString TSchedaMovimento::*;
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
    QByteArray record(RecordSize, '\0');
    for (int i = 0; i < MovementField::Count; ++i)
        RecordCodec::writeField(record, Table[i], this->*Members[i]);
    return record;
}

TSchedaMovimento TSchedaMovimento::decode(const QByteArray &record) {
    QByteArray padded = record;
    if (padded.size() < RecordSize)
        padded.append(QByteArray(RecordSize - padded.size(), '\0'));
    TSchedaMovimento movement;
    for (int i = 0; i < MovementField::Count; ++i)
        movement.*Members[i] = TrimProgram(RecordCodec::readField(padded, Table[i]));
    return movement;
}

QString TSchedaMovimento::decodeField(QByteArrayView record, MovementField::Id id) {
    return TrimProgram(RecordCodec::readField(record, Table[id]));
}

namespace MovementFlag {

QString text(bool set) {
    return set ? Si : No;
}

std::optional<bool> value(const QString &stored) {
    const QString flag = TrimProgram(stored);
    if (flag == Si)
        return true;
    if (flag == No)
        return false;
    return std::nullopt;
}

} // namespace MovementFlag

namespace MovementAmount {

QString signedText(bool entry, const QString &amount) {
    return QLatin1Char(entry ? '+' : '-') + TrimProgram(amount);
}

bool fitsSignedField(const QString &amount) {
    // Measured as stored: one byte per character in Windows-1252.
    return Cp1252::encode(signedText(true, amount)).size() <= SignedWidth;
}

} // namespace MovementAmount
