/*
 * Lays out the member record at compile time. Widths gives each field's width, layOut turns the
 * widths into offsets, and Members ties each field to its QString member, all indexed by
 * MemberField. The Record layout built from Table and Members does all encoding and decoding, and
 * the methods below only hand calls on to it.
 */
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

// Each field takes its width plus one length byte, so the offsets run 0, 51, 102 and so on.
constexpr std::array<FieldSpec, MemberField::Count> Table = RecordCodec::layOut(Widths);
// The 25 widths sum to 2641, and with 25 length bytes that gives 2666. A changed width breaks the
// build until RecordSize is changed to match.
static_assert(Table.back().offset + Table.back().width + 1 == TSchedaSocio::RecordSize);

using TextMember = QString TSchedaSocio::*;
// This must follow MemberField order, since text() and Record index it by Id. A swapped entry
// would read and write the wrong member with no compile error.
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

constexpr RecordCodec::Layout<TSchedaSocio, MemberField::Count> Record{Table, Members};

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
    return Record.encode(*this);
}

TSchedaSocio TSchedaSocio::decode(const QByteArray &record) {
    return Record.decode(record);
}

QString TSchedaSocio::decodeField(QByteArrayView record, MemberField::Id id) {
    return Record.decodeField(record, id);
}
