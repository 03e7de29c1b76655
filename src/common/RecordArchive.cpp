/*
 * Narrows a 64-bit record number or count to int, throwing above the largest int.
 */
#include "common/RecordArchive.h"

#include <limits>

int recordNumber(qint64 n, const QString &path) {
    if (n > std::numeric_limits<int>::max())
        throw ArchiveError(QStringLiteral("too many records in %1").arg(path));
    return static_cast<int>(n);
}
