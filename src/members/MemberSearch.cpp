#include "members/MemberSearch.h"

#include "common/ByteFilters.h"
#include "common/FieldFilters.h"
#include "members/MemberArchive.h"
#include "members/RigaElencoRedo.h"

namespace {

const std::array<FieldSpec, MemberSearch::FilterCount> &filterSpecs() {
    static const std::array<FieldSpec, MemberSearch::FilterCount> specs = [] {
        std::array<FieldSpec, MemberSearch::FilterCount> out{};
        for (int i = 0; i < MemberSearch::FilterCount; ++i)
            out[i] = TSchedaSocio::field(MemberSearch::filterFields()[i]);
        return out;
    }();
    return specs;
}

} // namespace

namespace MemberSearch {

const std::array<MemberField::Id, FilterCount> &filterFields() {
    static const std::array<MemberField::Id, FilterCount> fields = {
        MemberField::CognomeNome, MemberField::Tessera,    MemberField::LuogoNasc,
        MemberField::DataNasc,    MemberField::CodFisc,    MemberField::PartitaIva,
        MemberField::Citta,       MemberField::Qualifiche, MemberField::Incarico,
        MemberField::Note,
    };
    return fields;
}

bool isFilled(const QString &filter) {
    return FieldFilters::isFilled(filter);
}

int filledCount(const Filters &filters) {
    return FieldFilters::filledCount(filters);
}

bool matches(QByteArrayView record, const Filters &filters) {
    return ByteFilters::matchesAll(
        record, ByteFilters::prepare(FieldFilters::filled(filters, filterSpecs())));
}

LineList search(const Filters &filters) {
    const QList<ByteFilters::Filter> filled =
        ByteFilters::prepare(FieldFilters::filled(filters, filterSpecs()));
    LineList lines;
    lines.reserveForArchive(MemberArchive::path(), TSchedaSocio::RecordSize, 128);
    MemberArchive::forEach([&](int number, const QByteArray &bytes) {
        if (ByteFilters::matchesAll(bytes, filled)) {
            appendRigaElencoRedo(lines.buffer(), bytes);
            lines.endLine(number);
        }
    });
    return lines;
}

} // namespace MemberSearch
