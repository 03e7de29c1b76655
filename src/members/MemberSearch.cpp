#include "members/MemberSearch.h"

#include "common/FieldSearch.h"
#include "members/MemberArchive.h"
#include "members/RigaElencoRedo.h"

namespace {

const std::array<FieldSpec, MemberSearch::FilterCount> &filterSpecs() {
    static const std::array<FieldSpec, MemberSearch::FilterCount> specs =
        FieldSearch::fieldsOf<TSchedaSocio>(MemberSearch::filterFields());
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

bool matches(QByteArrayView record, const Filters &filters) {
    return FieldSearch::matches(record, filters, filterSpecs());
}

LineList search(const Filters &filters) {
    LineList lines;
    lines.reserveForArchive(MemberArchive::path(), TSchedaSocio::RecordSize, 128);
    return FieldSearch::search(
        filters, filterSpecs(), [](const auto &visit) { MemberArchive::forEach(visit); },
        appendRigaElencoRedo, std::move(lines));
}

} // namespace MemberSearch
