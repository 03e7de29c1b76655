#pragma once

#include "common/ListLines.h"
#include "journal/MovementRecord.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The journal search: free-text filters, each matched against one field of the movement
// record.
namespace JournalSearch {

// One free-text filter: the text as typed and the field of the movement record it is
// matched against.
struct Filter {
    MovementField::Id field;
    QString typed;
};
using Filters = QList<Filter>;

// A movement is listed when every filled filter occurs in its field as typed (not
// trimmed), the letters A-Z folded on both sides; with no filled filter every movement is
// listed. Dates are matched as the text they are stored as.
bool matches(QByteArrayView record, const Filters &filters);

// Every matching movement of the year archive at archivePath as its RigaMovimento line and
// record number, in file order. A missing archive is created empty. Throws ArchiveError
// when the archive cannot be opened or read.
LineList search(const QString &archivePath, const Filters &filters);

} // namespace JournalSearch
