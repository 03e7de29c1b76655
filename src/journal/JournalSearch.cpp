/*
 * Matches movement records against free-text filters through the shared field search. search lists
 * each matching record of a year archive as its RigaMovimento line.
 */
#include "journal/JournalSearch.h"

#include "common/FieldSearch.h"
#include "journal/JournalArchive.h"
#include "journal/RigaMovimento.h"

namespace JournalSearch {

bool matches(QByteArrayView record, const Filters &filters) {
    return FieldSearch::matches(record, FieldSearch::onFields<TSchedaMovimento>(filters));
}

LineList search(const QString &archivePath, const Filters &filters) {
    LineList lines;
    // The line list is reserved from the archive's size before the scan. It is then moved into the
    // search, which returns it filled.
    lines.reserveForArchive(archivePath, TSchedaMovimento::RecordSize, 160);
    return FieldSearch::search(
        FieldSearch::onFields<TSchedaMovimento>(filters),
        [&archivePath](const auto &visit) { JournalArchive::forEach(archivePath, visit); },
        appendRigaMovimento, std::move(lines));
}

} // namespace JournalSearch
