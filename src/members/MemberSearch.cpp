/*
 * Applies the typed filters to the members archive through FieldSearch, which ties each filter to
 * its TSchedaSocio field. matches tests one record's bytes; search scans the whole archive into
 * RigaElencoRedo lines.
 */
#include "members/MemberSearch.h"

#include "common/FieldSearch.h"
#include "members/MemberArchive.h"
#include "members/RigaElencoRedo.h"

namespace MemberSearch {

bool matches(QByteArrayView record, const Filters &filters) {
    return FieldSearch::matches(record, FieldSearch::onFields<TSchedaSocio>(filters));
}

LineList search(const Filters &filters) {
    LineList lines;
    lines.reserveForArchive(MemberArchive::path(), TSchedaSocio::RecordSize, 128);
    return FieldSearch::search(
        FieldSearch::onFields<TSchedaSocio>(filters),
        [](const auto &visit) { MemberArchive::forEach(visit); }, appendRigaElencoRedo,
        std::move(lines));
}

} // namespace MemberSearch
