/*
 * Decides which typed filters count and matches them against decoded field text; filled drops
 * blank filters, and matchesAll stops at the first field lacking its key.
 */
#include "common/FieldFilters.h"

#include "common/TextHelpers.h"

namespace FieldFilters {

bool isFilled(const QString &typed) {
    return !trimProgram(typed).isEmpty();
}

QList<Filter> filled(const QList<Filter> &filters) {
    QList<Filter> out;
    for (const Filter &filter : filters)
        if (isFilled(filter.key))
            out.append(filter);
    return out;
}

bool matchesAll(QByteArrayView record, const QList<Filter> &filters) {
    for (const Filter &filter : filters)
        if (!containsAZ(RecordCodec::readField(record, filter.field), filter.key))
            return false;
    return true;
}

} // namespace FieldFilters
