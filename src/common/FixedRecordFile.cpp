#include "common/FixedRecordFile.h"

#include "common/FileLayer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// Version 1 undo files, from before the new bytes' digests, are still read: they can only be
// trusted where the record already holds their old bytes.
const QByteArray undoMarkV1 = QByteArrayLiteral("TRVUNDO1");
const QByteArray undoMark = QByteArrayLiteral("TRVUNDO2");
constexpr int undoHeaderV1 = 8 + 8 + 4;   // mark, offset, length
constexpr int undoHeader = 8 + 8 + 4 + 4; // mark, offset, length, sector size
constexpr int undoSum = 32;               // SHA-256 of everything before it

QByteArray sha256(QByteArrayView content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

// What an undo file holds, once its checksum says it is whole.
struct Undo {
    enum Kind { CutShort, Foreign, Whole } kind = Foreign;
    int version = 0;
    qint64 offset = 0;
    qint64 length = 0;
    qint64 sector = 0;
    QByteArray oldBytes;
    QByteArray newBytes; // empty in version 1
};

// A crash while the undo file was being written leaves it empty, cut short or with a tail
// that does not match its checksum; anything that does not start like an undo file of ours is
// someone else's.
Undo parseUndo(const QByteArray &content) {
    Undo undo;
    const bool v2 = content.startsWith(undoMark);
    const bool v1 = content.startsWith(undoMarkV1);
    if (!v1 && !v2) {
        const bool markCutShort = content.size() < undoMark.size() &&
                                  (undoMark.startsWith(content) || undoMarkV1.startsWith(content));
        undo.kind = markCutShort ? Undo::CutShort : Undo::Foreign;
        return undo;
    }
    undo.kind = Undo::CutShort;
    const int header = v2 ? undoHeader : undoHeaderV1;
    if (content.size() < header + undoSum)
        return undo;
    const QByteArrayView body(content.constData(), content.size() - undoSum);
    if (sha256(body) != QByteArrayView(content).last(undoSum))
        return undo;
    undo.kind = Undo::Foreign;
    undo.version = v2 ? 2 : 1;
    undo.offset = qFromLittleEndian<qint64>(content.constData() + 8);
    undo.length = qFromLittleEndian<quint32>(content.constData() + 16);
    undo.sector = v2 ? qFromLittleEndian<quint32>(content.constData() + 20) : 0;
    const qint64 rest = body.size() - header - undo.length;
    if (rest != (v1 ? 0 : undo.length))
        return undo;
    undo.oldBytes = content.mid(header, undo.length);
    undo.newBytes = content.mid(header + undo.length, rest);
    undo.kind = Undo::Whole;
    return undo;
}

// Bytes now in a sector of a record being rewritten: the old ones, the new ones, or the new
// ones up to some byte and the old ones after it (a write cut short).
bool oldOrNew(QByteArrayView now, QByteArrayView oldBytes, QByteArrayView newBytes) {
    qsizetype cut = 0;
    while (cut < now.size() && now[cut] == newBytes[cut])
        ++cut;
    return now.sliced(cut) == oldBytes.sliced(cut);
}

// Whether an undo file belongs to this archive as it is now: one whole record of it, whose
// bytes are, sector by sector, the old ones or the new ones (or a sector cut short).
bool belongs(const Undo &undo, qint64 fileSize, int recordSize, const QByteArray &current) {
    if (undo.offset < 0 || undo.length != recordSize || undo.offset % recordSize != 0 ||
        fileSize < recordSize || undo.offset > fileSize - recordSize)
        return false;
    if (current == undo.oldBytes)
        return true;
    if (undo.version < 2 || undo.sector < 512 || undo.sector > (1 << 16) ||
        (undo.sector & (undo.sector - 1)) != 0)
        return false;
    for (qint64 from = 0; from < undo.length;) {
        const qint64 to = std::min(undo.length, (undo.offset + from) / undo.sector * undo.sector +
                                                    undo.sector - undo.offset);
        if (!oldOrNew(QByteArrayView(current).sliced(from, to - from),
                      QByteArrayView(undo.oldBytes).sliced(from, to - from),
                      QByteArrayView(undo.newBytes).sliced(from, to - from)))
            return false;
        from = to;
    }
    return true;
}

} // namespace

ArchiveError::ArchiveError(const QString &what, bool heldElsewhere)
    : std::runtime_error(what.toStdString()), m_heldElsewhere(heldElsewhere) {}

FixedRecordFile::FixedRecordFile(const QString &path, int recordSize, Access access)
    : m_file(path), m_undoPath(undoPath(path)), m_recordSize(recordSize) {
    if (recordSize <= 0)
        throw ArchiveError(QStringLiteral("invalid record size %1").arg(recordSize));
    // ReadWrite creates a missing file and never truncates an existing one; a folder of
    // that name or a refused file fails here and is left as it is. Unbuffered: nothing of
    // a record waits in a buffer of ours.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        fail(QStringLiteral("open"));
    lock(access == Access::Write ? FileLayer::Lock::Exclusive : FileLayer::Lock::Shared);
    settleUndo(access);
}

FixedRecordFile::~FixedRecordFile() {
    m_file.close();
}

void FixedRecordFile::fail(const QString &operation) const {
    throw ArchiveError(
        QStringLiteral("%1 %2: %3").arg(operation, m_file.fileName(), m_file.errorString()));
}

// The writes go past QFile, so the system's own error tells what went wrong.
void FixedRecordFile::failWrite(const QString &operation) const {
    throw ArchiveError(
        QStringLiteral("%1 %2: %3").arg(operation, m_file.fileName(), qt_error_string(errno)));
}

QString FixedRecordFile::undoPath(const QString &archivePath) {
    return archivePath + QStringLiteral(".undo");
}

QByteArray FixedRecordFile::undoRecord(qint64 offset, const QByteArray &oldBytes,
                                       const QByteArray &newBytes) {
    QByteArray content = undoMark;
    content.resize(undoHeader);
    qToLittleEndian<qint64>(offset, content.data() + 8);
    qToLittleEndian<quint32>(quint32(oldBytes.size()), content.data() + 16);
    qToLittleEndian<quint32>(quint32(UndoSector), content.data() + 20);
    content += oldBytes;
    content += newBytes;
    content += sha256(content);
    return content;
}

QString FixedRecordFile::setAsidePrefix(const QString &archivePath) {
    return undoPath(archivePath) + QStringLiteral(".non-applicato-");
}

bool FixedRecordFile::writeAndSync(qint64 offset, const QByteArray &bytes) {
    return FileLayer::writeAt(m_file.handle(), offset, bytes.constData(), bytes.size()) &&
           FileLayer::sync(m_file.handle());
}

// Once the undo file is gone the record stands; syncing the folder then only makes its
// removal outlive a power cut, so a failure there is no failure of the save.
bool FixedRecordFile::removeUndo() {
    if (!FileLayer::remove(m_undoPath))
        return false;
    FileLayer::syncFolder(QFileInfo(m_undoPath).absolutePath());
    return true;
}

void FixedRecordFile::lock(FileLayer::Lock kind) {
    if (!FileLayer::lock(m_file.handle(), kind)) {
        m_exclusive = false;
        throw ArchiveError(
            QStringLiteral("lock %1: in use by another copy of the program").arg(m_file.fileName()),
            true);
    }
    m_exclusive = kind == FileLayer::Lock::Exclusive;
}

// An undo file seen under the shared lock was left by a writer that died, as a living one
// holds the exclusive lock until its undo file is gone. It is dealt with under the exclusive
// lock, which waits for the readers; a reader then goes back to the shared lock, and looks
// again in case a writer came and died in between.
void FixedRecordFile::settleUndo(Access access) {
    for (int round = 0; round < 3; ++round) {
        const QFileInfo undo(m_undoPath);
        if (!undo.exists() || !undo.isFile())
            return;
        if (!m_exclusive)
            lock(FileLayer::Lock::Exclusive);
        applyOrSetAside();
        if (access == Access::Write)
            return;
        lock(FileLayer::Lock::Shared);
    }
}

// The record an undo file names gets its old bytes back, when it belongs to this archive.
void FixedRecordFile::applyOrSetAside() {
    QFile file(m_undoPath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw ArchiveError(QStringLiteral("read %1: %2").arg(m_undoPath, file.errorString()));
    const QByteArray content = file.readAll();
    file.close();
    const Undo undo = parseUndo(content);
    // An undo file cut short was never synced, so the archive was not touched after it.
    if (undo.kind == Undo::CutShort) {
        if (!removeUndo())
            throw ArchiveError(QStringLiteral("remove %1").arg(m_undoPath));
        return;
    }
    const qint64 size = m_file.size();
    QByteArray current;
    if (undo.kind == Undo::Whole && undo.length == m_recordSize && undo.offset >= 0 &&
        undo.offset % m_recordSize == 0 && undo.offset < size / m_recordSize * m_recordSize &&
        m_file.seek(undo.offset))
        current = m_file.read(m_recordSize);
    if (undo.kind != Undo::Whole || current.size() != m_recordSize ||
        !belongs(undo, size, m_recordSize, current)) {
        setAside();
        return;
    }
    if (current != undo.oldBytes && !writeAndSync(undo.offset, undo.oldBytes))
        failWrite(QStringLiteral("roll back"));
    if (!removeUndo())
        throw ArchiveError(QStringLiteral("remove %1").arg(m_undoPath));
}

// Neither applied nor deleted: kept under a name the user can find beside the archive. Should
// the rename fail, the file stays and is looked at again next time; it is never applied.
void FixedRecordFile::setAside() {
    const QString prefix = setAsidePrefix(m_file.fileName()) +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = prefix;
    for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n)
        target = prefix + QLatin1Char('-') + QString::number(n);
    if (FileLayer::rename(m_undoPath, target))
        FileLayer::syncFolder(QFileInfo(m_undoPath).absolutePath());
}

void FixedRecordFile::writeUndo(qint64 offset, const QByteArray &oldBytes,
                                const QByteArray &newBytes) {
    QFile undo(m_undoPath);
    if (!undo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw ArchiveError(QStringLiteral("create %1: %2").arg(m_undoPath, undo.errorString()));
    const QByteArray content = undoRecord(offset, oldBytes, newBytes);
    // The undo file and its name must be on the disk before the archive changes.
    const bool written =
        FileLayer::writeAt(undo.handle(), 0, content.constData(), content.size()) &&
        FileLayer::sync(undo.handle()) &&
        FileLayer::syncFolder(QFileInfo(m_undoPath).absolutePath());
    undo.close();
    if (!written) {
        FileLayer::remove(m_undoPath);
        throw ArchiveError(QStringLiteral("write %1").arg(m_undoPath));
    }
}

void FixedRecordFile::checkSize(const QByteArray &record) const {
    if (record.size() != m_recordSize) {
        throw ArchiveError(QStringLiteral("write %1: record of %2 bytes, expected %3")
                               .arg(m_file.fileName())
                               .arg(record.size())
                               .arg(m_recordSize));
    }
}

qint64 FixedRecordFile::count() const {
    return m_file.size() / m_recordSize;
}

QByteArray FixedRecordFile::read(qint64 n) {
    if (n < 1 || n > count())
        throw ArchiveError(QStringLiteral("read %1: no record %2").arg(m_file.fileName()).arg(n));
    if (!m_file.seek((n - 1) * m_recordSize))
        fail(QStringLiteral("seek"));
    QByteArray record = m_file.read(m_recordSize);
    if (record.size() != m_recordSize)
        fail(QStringLiteral("read"));
    return record;
}

void FixedRecordFile::overwrite(qint64 n, const QByteArray &record) {
    checkSize(record);
    if (!m_exclusive) {
        lock(FileLayer::Lock::Exclusive);
        settleUndo(Access::Write);
    }
    if (n < 1 || n > count()) {
        throw ArchiveError(
            QStringLiteral("overwrite %1: no record %2").arg(m_file.fileName()).arg(n));
    }
    const qint64 offset = (n - 1) * m_recordSize;
    const QByteArray oldBytes = read(n);
    writeUndo(offset, oldBytes, record);
    if (!writeAndSync(offset, record)) {
        // Put the old bytes back at once; should that fail too, the undo file stays and
        // the next access rolls back.
        const int reason = errno;
        if (writeAndSync(offset, oldBytes))
            removeUndo();
        errno = reason;
        failWrite(QStringLiteral("write"));
    }
    // Until the undo file is gone the next access would roll the record back: the save
    // has not happened until then.
    if (!removeUndo())
        throw ArchiveError(QStringLiteral("remove %1").arg(m_undoPath));
}

qint64 FixedRecordFile::append(const QByteArray &record) {
    checkSize(record);
    // Counted and written under one exclusive lock: no other copy appends in between.
    if (!m_exclusive) {
        lock(FileLayer::Lock::Exclusive);
        settleUndo(Access::Write);
    }
    const qint64 oldSize = m_file.size();
    const qint64 number = count() + 1;
    if (!writeAndSync((number - 1) * m_recordSize, record)) {
        const int reason = errno;
        // A record written but not synced would count although the save failed.
        if (::ftruncate(m_file.handle(), off_t(oldSize)) == 0)
            FileLayer::sync(m_file.handle());
        errno = reason;
        failWrite(QStringLiteral("write"));
    }
    return number;
}

void FixedRecordFile::forEach(const RecordVisitor &visit) {
    const qint64 total = count();
    if (total == 0)
        return;
    if (!m_file.seek(0))
        fail(QStringLiteral("seek"));
    QByteArray block(qsizetype(BlockRecords) * m_recordSize, Qt::Uninitialized);
    qint64 number = 0;
    while (number < total) {
        const qint64 want = std::min<qint64>(BlockRecords, total - number) * m_recordSize;
        qint64 got = 0;
        while (got < want) {
            const qint64 chunk = m_file.read(block.data() + got, want - got);
            if (chunk <= 0)
                break;
            got += chunk;
        }
        const qint64 whole = got / m_recordSize;
        for (qint64 k = 0; k < whole; ++k) {
            // A view into the block: no copy per record.
            const QByteArray bytes =
                QByteArray::fromRawData(block.constData() + k * m_recordSize, m_recordSize);
            visit(++number, bytes);
        }
        if (got != want)
            fail(QStringLiteral("read"));
    }
}
