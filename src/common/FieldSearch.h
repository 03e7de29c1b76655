#pragma once

#include "common/ListLines.h"
#include "common/ListSelection.h"
#include "common/RecordCodec.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <span>

// The search windows' free-text filters run over one archive: typed[i] is matched against
// fields[i] as FieldFilters says, straight on the record's bytes.
namespace FieldSearch {

// Where the fields of the given ids lie in a record type.
template <class Record, class Id, std::size_t N>
std::array<FieldSpec, N> fieldsOf(const std::array<Id, N> &ids) {
    std::array<FieldSpec, N> fields{};
    for (std::size_t i = 0; i < N; ++i)
        fields[i] = Record::field(ids[i]);
    return fields;
}

// True when every filled filter occurs in its field; with no filled filter, always.
bool matches(QByteArrayView record, std::span<const QString> typed,
             std::span<const FieldSpec> fields);

// The line and number of every matching record that walk visits, in file order, added to
// reserved (an empty list that may have room made for them). Throws what walk throws.
LineList search(std::span<const QString> typed, std::span<const FieldSpec> fields,
                const ArchiveWalk &walk, const LineBuilder &line, LineList reserved = {});

} // namespace FieldSearch
