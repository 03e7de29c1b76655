#pragma once

#include "common/FileLayer.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <stdexcept>

// A failed archive operation: open, create, position, read, write or flush. The text says
// what failed, for diagnostics; windows show their own messages.
class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const QString &what, bool heldElsewhere = false);
    // Another copy of the program held the archive longer than the lock wait.
    bool heldElsewhere() const { return m_heldElsewhere; }

private:
    bool m_heldElsewhere;
};

// One open archive of fixed-size records: a flat sequence with no header, record n
// (counted from 1) at byte (n - 1) x record size. The constructor opens the file for
// reading and writing, creating it empty only when it does not exist; an existing file
// is never truncated or recreated. The destructor closes it, so each use is one
// open-use-close cycle on every path. Every failure throws ArchiveError.
//
// Several copies of the program may use one folder: the open archive holds an advisory lock,
// shared while it only reads and exclusive once it writes, so an append counts and writes
// under one lock and a rewrite keeps it from its undo file's creation to its removal. A lock
// that another copy does not release within a few seconds is an access failure.
//
// A record rewritten in place is the old one or the new one after any crash or power cut:
// the old bytes are first saved, synced, in a small undo file beside the archive, which
// is removed once the archive is synced. Opening the archive rolls back a record that an
// undo file left by a crash still holds, under the exclusive lock only, so never while its
// writer lives. An undo file is applied only where it belongs: its record must be one of the
// archive's, and hold the old bytes, the new ones or a mix of the two by disk sectors (one
// sector may be cut anywhere, as a short write leaves it). One that does not apply (the archive was
// restored or copied in meanwhile) is renamed aside and the archive is used as it is; one that was
// itself cut short is dropped, as the archive was not touched yet.
class FixedRecordFile {
public:
    // Called with each record's number and bytes, in file order. The bytes live in the
    // reader's block buffer and are valid only during the call.
    using RecordVisitor = std::function<void(qint64 number, const QByteArray &bytes)>;

    // Read takes the shared lock, Write the exclusive one from the start.
    enum class Access { Read, Write };

    FixedRecordFile(const QString &path, int recordSize, Access access = Access::Read);
    ~FixedRecordFile();
    FixedRecordFile(const FixedRecordFile &) = delete;
    FixedRecordFile &operator=(const FixedRecordFile &) = delete;

    int recordSize() const { return m_recordSize; }

    // Whole records in the file; the bytes of an incomplete last record are not counted.
    qint64 count() const;

    // Record n, 1 <= n <= count().
    QByteArray read(qint64 n);

    // Writes record n in place, 1 <= n <= count(): a file that has meanwhile become shorter
    // is an error, so no gap is ever written. On a failure record n keeps its old bytes.
    void overwrite(qint64 n, const QByteArray &record);

    // Writes the record at count() x record size (over any incomplete last record) and
    // returns its number, the new count. A failed append leaves the file as it was; one
    // cut short by a crash leaves an incomplete last record, which is not counted.
    qint64 append(const QByteArray &record);

    // The undo file of an archive: its path followed by ".undo".
    static QString undoPath(const QString &archivePath);
    // An undo file's content: the offset, the old and the new bytes of the record being
    // rewritten, the size of the disk sectors the record is compared by, and a checksum
    // that tells a complete undo file from one cut short. oldBytes and newBytes are of one
    // size.
    static QByteArray undoRecord(qint64 offset, const QByteArray &oldBytes,
                                 const QByteArray &newBytes);
    // The start of the name an undo file that did not apply is renamed to: the undo file's
    // path, then a readable mark; the date and time follow.
    static QString setAsidePrefix(const QString &archivePath);
    // The disk sectors by which a record may have been written part old, part new.
    static constexpr int UndoSector = 512;

    // Reads every whole record from the first to the last in large blocks. A read that comes
    // back short visits the whole records it got, then throws.
    void forEach(const RecordVisitor &visit);

    // Records per block of the sequential reader.
    static constexpr int BlockRecords = 256;

private:
    [[noreturn]] void fail(const QString &operation) const;
    [[noreturn]] void failWrite(const QString &operation) const;
    void checkSize(const QByteArray &record) const;
    bool writeAndSync(qint64 offset, const QByteArray &bytes);
    void lock(FileLayer::Lock kind);
    void settleUndo(Access access);
    void applyOrSetAside();
    void setAside();
    void writeUndo(qint64 offset, const QByteArray &oldBytes, const QByteArray &newBytes);
    bool removeUndo();

    QFile m_file;
    QString m_undoPath;
    int m_recordSize;
    bool m_exclusive = false;
};
