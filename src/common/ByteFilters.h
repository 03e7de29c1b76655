#pragma once

#include "common/FieldFilters.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The search filters matched straight against a record's bytes, so that a scan of the
// whole archive decodes no text: a filter is turned once into the Windows-1252 bytes of its
// key, A-Z folded, and then looked for in the stored bytes of its field, folded alike.
namespace ByteFilters {

struct Filter {
    FieldSpec field;
    // The key's bytes, a-z in place of A-Z.
    QByteArray key;
    // False for a key with a character that Windows-1252 lacks: no stored text holds it.
    bool possible = true;
};

QList<Filter> prepare(const QList<FieldFilters::Filter> &filters);

// True when every filter occurs in its field as stored; with no filter every record
// matches. The same answer as FieldFilters::matchesAll.
bool matchesAll(QByteArrayView record, const QList<Filter> &filters);

} // namespace ByteFilters
