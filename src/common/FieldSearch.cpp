/*
 * Runs the filled filters through the byte matcher, either on one record or over a whole archive
 * walk that appends one line per match.
 */
#include "common/FieldSearch.h"

#include "common/ByteFilters.h"
#include "common/FieldFilters.h"

namespace FieldSearch {

bool matches(QByteArrayView record, const QList<FieldFilters::Filter> &filters) {
    return ByteFilters::matchesAll(record, ByteFilters::prepare(FieldFilters::filled(filters)));
}

LineList search(const QList<FieldFilters::Filter> &filters, const ArchiveWalk &walk,
                const LineBuilder &line, LineList reserved) {
    // The filters are prepared once for the whole scan.
    const QList<ByteFilters::Filter> filled = ByteFilters::prepare(FieldFilters::filled(filters));
    walk([&](int number, const QByteArray &bytes) {
        if (ByteFilters::matchesAll(bytes, filled)) {
            // The line goes into the buffer first and is then closed with the record's number, so
            // these two calls must keep this order.
            line(reserved.buffer(), bytes);
            reserved.endLine(number);
        }
    });
    return reserved;
}

} // namespace FieldSearch
