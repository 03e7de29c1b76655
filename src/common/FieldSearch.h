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

// The line and number of every matching record that walk visits, in file order, added to
// reserved (an empty list that may have room made for them). Throws what walk throws.
LineList search(const QList<FieldFilters::Filter> &filters, const ArchiveWalk &walk,
                const LineBuilder &line, LineList reserved = {});

} // namespace FieldSearch
