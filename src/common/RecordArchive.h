#pragma once

#include "common/FixedRecordFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

// A record number or count as the windows hold it; one beyond an int throws ArchiveError.
int recordNumber(qint64 n, const QString &path);

// An archive of whole records of one kind: Record gives RecordSize, encode() and
// decode(). Every call is one complete open-use-close cycle: it opens the file for reading
// and writing (creating it empty when missing, reading calls included) and closes it on
// every path, holding the archive's lock meanwhile (shared to read, exclusive to write).
// Failures throw ArchiveError.
template <class Record> struct RecordArchive {
    // Opens the archive and closes it again: a missing archive is created empty.
    static void touch(const QString &path) { FixedRecordFile file(path, Record::RecordSize); }

    // Whole records in the archive.
    static int count(const QString &path) {
        FixedRecordFile file(path, Record::RecordSize);
        return recordNumber(file.count(), path);
    }

    // Record n, 1 <= n <= count().
    static Record read(const QString &path, int n) {
        FixedRecordFile file(path, Record::RecordSize);
        return Record::decode(file.read(n));
    }

    // Rewrites record n in place; an n beyond the records now in the file throws and writes
    // nothing.
    static void overwrite(const QString &path, int n, const Record &record) {
        const QByteArray bytes = record.encode();
        FixedRecordFile file(path, Record::RecordSize, FixedRecordFile::Access::Write);
        file.overwrite(n, bytes);
    }

    // Adds the record at the end and returns its number, the new count.
    static int append(const QString &path, const Record &record) {
        const QByteArray bytes = record.encode();
        FixedRecordFile file(path, Record::RecordSize, FixedRecordFile::Access::Write);
        return recordNumber(file.append(bytes), path);
    }

    // Every record in file order, read in large blocks; bytes are valid only during the
    // call (decode the fields you need with Record::decodeField).
    using RecordVisitor = std::function<void(int number, const QByteArray &bytes)>;
    static void forEach(const QString &path, const RecordVisitor &visit) {
        FixedRecordFile file(path, Record::RecordSize);
        file.forEach([&](qint64 number, const QByteArray &bytes) {
            visit(recordNumber(number, path), bytes);
        });
    }
};
