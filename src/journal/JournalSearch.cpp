#include "journal/JournalSearch.h"

#include "common/FieldSearch.h"
#include "journal/JournalArchive.h"
#include "journal/RigaMovimento.h"

namespace {

QList<FieldFilters::Filter> onFields(const JournalSearch::Filters &filters) {
    QList<FieldFilters::Filter> out;
    out.reserve(filters.size());
    for (const JournalSearch::Filter &filter : filters)
        out.append({TSchedaMovimento::field(filter.field), filter.typed});
    return out;
}

} // namespace

namespace JournalSearch {

bool matches(QByteArrayView record, const Filters &filters) {
    return FieldSearch::matches(record, onFields(filters));
}

LineList search(const QString &archivePath, const Filters &filters) {
    LineList lines;
    lines.reserveForArchive(archivePath, TSchedaMovimento::RecordSize, 160);
    return FieldSearch::search(
        onFields(filters),
        [&archivePath](const auto &visit) { JournalArchive::forEach(archivePath, visit); },
        appendRigaMovimento, std::move(lines));
}

} // namespace JournalSearch
