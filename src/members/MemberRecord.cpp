#include "members/MemberRecord.h"

#include "common/TextHelpers.h"

namespace {

// Widths in table order; each field takes its width plus the length byte, one after the
// other from offset 0.
constexpr std::array<int, MemberField::Count> Widths = {
    50,  50,  12,  50,  10,  16,  11, 120, 50, 2, 10, 120, 250, // CognomeNome .. Incarico
    27,  250, 10,  3,   50,  50,                                // Iban .. Email
    250, 250, 250, 250, 250, 250,                               // File01 .. Desc03
};

constexpr std::array<FieldSpec, MemberField::Count> buildTable() {
    std::array<FieldSpec, MemberField::Count> table{};
    int offset = 0;
    for (int i = 0; i < MemberField::Count; ++i) {
        table[i] = FieldSpec{offset, Widths[i]};
        offset += Widths[i] + 1;
    }
    return table;
}

constexpr std::array<FieldSpec, MemberField::Count> Table = buildTable();
static_assert(Table.back().offset + Table.back().width + 1 == TSchedaSocio::RecordSize);

using TextMember = QString TSchedaSocio::*;
constexpr std::array<TextMember, MemberField::Count> Members = {
    &TSchedaSocio::CognomeNome, &TSchedaSocio::Tessera,   &TSchedaSocio::Quota,
    &TSchedaSocio::LuogoNasc,   &TSchedaSocio::DataNasc,  &TSchedaSocio::CodFisc,
    &TSchedaSocio::PartitaIva,  &TSchedaSocio::Indirizzo, &TSchedaSocio::Citta,
    &TSchedaSocio::Prov,        &TSchedaSocio::Cap,       &TSchedaSocio::Qualifiche,
    &TSchedaSocio::Incarico,    &TSchedaSocio::Iban,      &TSchedaSocio::Note,
    &TSchedaSocio::DataSca,     &TSchedaSocio::Preavviso, &TSchedaSocio::Recapito,
    &TSchedaSocio::Email,       &TSchedaSocio::File01,    &TSchedaSocio::File02,
    &TSchedaSocio::File03,      &TSchedaSocio::Desc01,    &TSchedaSocio::Desc02,
    &TSchedaSocio::Desc03,
};

} // namespace

const std::array<FieldSpec, MemberField::Count> &TSchedaSocio::fieldTable() {
    return Table;
}

QString &TSchedaSocio::text(MemberField::Id id) {
    return this->*Members[id];
}

const QString &TSchedaSocio::text(MemberField::Id id) const {
    return this->*Members[id];
}

QByteArray TSchedaSocio::encode() const {
    QByteArray record(RecordSize, '\0');
    for (int i = 0; i < MemberField::Count; ++i)
        RecordCodec::writeField(record, Table[i], this->*Members[i]);
    return record;
}

TSchedaSocio TSchedaSocio::decode(const QByteArray &record) {
    QByteArray padded = record;
    if (padded.size() < RecordSize)
        padded.append(QByteArray(RecordSize - padded.size(), '\0'));
    TSchedaSocio socio;
    for (int i = 0; i < MemberField::Count; ++i)
        socio.*Members[i] = TrimProgram(RecordCodec::readField(padded, Table[i]));
    return socio;
}

QString TSchedaSocio::decodeField(QByteArrayView record, MemberField::Id id) {
    return TrimProgram(RecordCodec::readField(record, Table[id]));
}
