/*
 * Matches search filters against a record's raw Windows-1252 bytes: prepare turns each typed key
 * into folded code-page bytes once, then matchesAll checks each filter's field in turn, stopping
 * at the first that fails, with containsFolded doing the byte search.
 */
#include "common/ByteFilters.h"

#include "common/Cp1252.h"
#include "common/TextHelpers.h"

#include <algorithm>
#include <stdexcept>

namespace {

inline char foldAZ(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

// The key is already folded, so only the text side is folded here; when the key is longer than the
// text, last is negative and the loop never runs.
bool containsFolded(QByteArrayView text, QByteArrayView key) {
    const qsizetype last = text.size() - key.size();
    const char first = key[0];
    for (qsizetype at = 0; at <= last; ++at) {
        if (foldAZ(text[at]) != first)
            continue;
        qsizetype i = 1;
        while (i < key.size() && foldAZ(text[at + i]) == key[i])
            ++i;
        if (i == key.size())
            return true;
    }
    return false;
}

} // namespace

namespace ByteFilters {

QList<Filter> prepare(const QList<FieldFilters::Filter> &filters) {
    QList<Filter> out;
    out.reserve(filters.size());
    for (const FieldFilters::Filter &filter : filters) {
        const QString folded = lowerAZ(filter.key);
        QByteArray key = Cp1252::encode(folded);
        // A character outside the code page encodes as '?', so the round trip differs: "ł" comes
        // back as "?", which marks the filter impossible instead of letting it match stored
        // question marks.
        const bool possible = Cp1252::decode(key) == folded;
        out.append({filter.field, std::move(key), possible});
    }
    return out;
}

bool matchesAll(QByteArrayView record, const QList<Filter> &filters) {
    for (const Filter &filter : filters) {
        // This check comes before the possible and empty tests, so a field outside the record
        // throws even for a filter that could never match.
        if (qsizetype(filter.field.offset) + 1 + filter.field.width > record.size())
            throw std::out_of_range("field outside its record");
        if (!filter.possible || filter.key.isEmpty())
            return false;
        // The field's first byte holds its stored length, capped at the width: a length byte of 12
        // in a field of width 10 reads 10 bytes.
        const int length = std::min<int>(static_cast<unsigned char>(record[filter.field.offset]),
                                         filter.field.width);
        if (!containsFolded(record.sliced(filter.field.offset + 1, length), filter.key))
            return false;
    }
    return true;
}

} // namespace ByteFilters
