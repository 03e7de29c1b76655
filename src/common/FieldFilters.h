#pragma once

#include "common/RecordCodec.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The free-text filters of the search windows, each matched against one field of a record.
namespace FieldFilters {

// A filter holding only blanks and control characters is empty, like one left blank: it
// neither counts as filled nor matches anything.
bool isFilled(const QString &typed);

struct Filter {
    FieldSpec field;
    QString key;
};

// The filled filters among those given. An empty filter never matches, so it need not be
// looked at.
QList<Filter> filled(const QList<Filter> &filters);

// True when every filter occurs in its field as stored, the key as typed (not trimmed) and
// the letters A-Z folded on both sides; with no filter every record matches.
bool matchesAll(QByteArrayView record, const QList<Filter> &filters);

} // namespace FieldFilters
