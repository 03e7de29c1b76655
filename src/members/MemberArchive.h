#pragma once

#include "common/AccessFailure.h"
#include "common/FixedRecordFile.h"
#include "members/MemberRecord.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The members archive "Redo.pro" in the program folder. Every call is one complete
// open-use-close cycle: it opens the file for reading and writing (creating it empty when
// missing, reading calls included) and closes it on every path. Failures throw
// ArchiveError; the windows then show AccessFailureMessage.
namespace MemberArchive {

using ::AccessFailureMessage;

// "Redo.pro" in the program folder.
QString path();

// Whole records in the archive.
int count();
// Record n, 1 <= n <= count().
TSchedaSocio read(int n);
// Rewrites record n in place; an n beyond the records now in the file throws and writes
// nothing.
void overwrite(int n, const TSchedaSocio &record);
// Adds the record at the end and returns its number, the new count.
int append(const TSchedaSocio &record);

// Every record in file order, read in large blocks; bytes are valid only during the call
// (decode the fields you need with TSchedaSocio::decodeField).
using RecordVisitor = std::function<void(int number, const QByteArray &bytes)>;
void forEach(const RecordVisitor &visit);

} // namespace MemberArchive
