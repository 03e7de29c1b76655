#pragma once

#include "common/FieldFilters.h"
#include "common/ListLines.h"
#include "common/ListSelection.h"
#include "common/RecordCodec.h"

#include <QByteArrayView>
#include <QList>

// The search windows' free-text filters run over one archive: each filter's key is matched
// against its field as FieldFilters says, straight on the record's bytes.
namespace FieldSearch {

// True when every filled filter occurs in its field; with no filled filter, always.
bool matches(QByteArrayView record, const QList<FieldFilters::Filter> &filters);

// A search's own filters (each a field id of Record and the text typed) on the record's
// fields.
template <class Record, class Filters>
QList<FieldFilters::Filter> onFields(const Filters &filters) {
    QList<FieldFilters::Filter> out;
    out.reserve(filters.size());
    for (const auto &filter : filters)
        out.append({Record::field(filter.field), filter.typed});
    return out;
}

// The line and number of every matching record that walk visits, in file order, added to
// reserved (an empty list that may have room made for them). Throws what walk throws.
LineList search(const QList<FieldFilters::Filter> &filters, const ArchiveWalk &walk,
                const LineBuilder &line, LineList reserved = {});

} // namespace FieldSearch
