#pragma once

#include "common/AccessFailure.h"
#include "common/FixedRecordFile.h"
#include "journal/MovementRecord.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The yearly journal archives: "YYYY.eur" in the program folder, one movement record after
// the other. The windows name the archive by its path (the one the year chooser wrote
// into the movement form). Every call is one complete open-use-close cycle: it opens the
// file for reading and writing (creating it empty when missing, reading calls included)
// and closes it on every path. Failures throw ArchiveError; the windows then show
// AccessFailureMessage.
namespace JournalArchive {

using ::AccessFailureMessage;

// The archive of a year: the program folder, the year text trimmed, ".eur".
QString path(const QString &year);

// Opens the archive and closes it again: a missing archive is created empty.
void touch(const QString &path);
// Whole records in the archive.
int count(const QString &path);
// Record n, 1 <= n <= count().
TSchedaMovimento read(const QString &path, int n);
// Rewrites record n in place; an n beyond the records now in the file throws and writes
// nothing.
void overwrite(const QString &path, int n, const TSchedaMovimento &record);
// Adds the record at the end and returns its number, the new count.
int append(const QString &path, const TSchedaMovimento &record);

// Every record in file order, read in large blocks; bytes are valid only during the call
// (decode the fields you need with TSchedaMovimento::decodeField).
using RecordVisitor = std::function<void(int number, const QByteArray &bytes)>;
void forEach(const QString &path, const RecordVisitor &visit);

} // namespace JournalArchive
