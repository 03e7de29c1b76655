#include "members/MemberSearch.h"

#include "common/FieldSearch.h"
#include "members/MemberArchive.h"
#include "members/RigaElencoRedo.h"

namespace {

QList<FieldFilters::Filter> onFields(const MemberSearch::Filters &filters) {
    QList<FieldFilters::Filter> out;
    out.reserve(filters.size());
    for (const MemberSearch::Filter &filter : filters)
        out.append({TSchedaSocio::field(filter.field), filter.typed});
    return out;
}

} // namespace

namespace MemberSearch {

bool matches(QByteArrayView record, const Filters &filters) {
    return FieldSearch::matches(record, onFields(filters));
}

LineList search(const Filters &filters) {
    LineList lines;
    lines.reserveForArchive(MemberArchive::path(), TSchedaSocio::RecordSize, 128);
    return FieldSearch::search(
        onFields(filters), [](const auto &visit) { MemberArchive::forEach(visit); },
        appendRigaElencoRedo, std::move(lines));
}

} // namespace MemberSearch
