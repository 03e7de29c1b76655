#pragma once

#include "common/ListLines.h"
#include "members/MemberRecord.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The member search: free-text filters, each matched against one field of the member
// record.
namespace MemberSearch {

// One free-text filter: the text as typed and the field of the member record it is
// matched against.
struct Filter {
    MemberField::Id field;
    QString typed;
};
using Filters = QList<Filter>;

// A record is listed when every filled filter occurs in its field as typed (not trimmed),
// the letters A-Z folded on both sides; with no filled filter every record is listed.
bool matches(QByteArrayView record, const Filters &filters);

// Every matching member of the archive as its RigaElencoRedo line and record number, in
// file order. Throws ArchiveError when the archive cannot be read.
LineList search(const Filters &filters);

} // namespace MemberSearch
