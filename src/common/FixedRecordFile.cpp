#include "common/FixedRecordFile.h"

#include "common/FileLayer.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <unistd.h>

namespace {

const QByteArray undoMark = QByteArrayLiteral("TRVUNDO1");
constexpr int undoHeader = 8 + 8 + 4; // mark, offset, length
constexpr int undoSum = 32;           // SHA-256 of everything before it

QByteArray undoChecksum(QByteArrayView content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

} // namespace

ArchiveError::ArchiveError(const QString &what) : std::runtime_error(what.toStdString()) {}

FixedRecordFile::FixedRecordFile(const QString &path, int recordSize)
    : m_file(path), m_undoPath(undoPath(path)), m_recordSize(recordSize) {
    if (recordSize <= 0)
        throw ArchiveError(QStringLiteral("invalid record size %1").arg(recordSize));
    // ReadWrite creates a missing file and never truncates an existing one; a folder of
    // that name or a refused file fails here and is left as it is. Unbuffered: nothing of
    // a record waits in a buffer of ours.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        fail(QStringLiteral("open"));
    rollBack();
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

QByteArray FixedRecordFile::undoRecord(qint64 offset, const QByteArray &oldBytes) {
    QByteArray content = undoMark;
    content.resize(undoHeader);
    qToLittleEndian<qint64>(offset, content.data() + 8);
    qToLittleEndian<quint32>(quint32(oldBytes.size()), content.data() + 16);
    content += oldBytes;
    content += undoChecksum(content);
    return content;
}

bool FixedRecordFile::parseUndo(const QByteArray &content, qint64 *offset, QByteArray *oldBytes) {
    if (content.size() < undoHeader + undoSum || !content.startsWith(undoMark))
        return false;
    const qint64 at = qFromLittleEndian<qint64>(content.constData() + 8);
    const quint32 length = qFromLittleEndian<quint32>(content.constData() + 16);
    if (at < 0 || qint64(length) != content.size() - undoHeader - undoSum)
        return false;
    const QByteArrayView body(content.constData(), content.size() - undoSum);
    if (undoChecksum(body) != QByteArrayView(content).last(undoSum))
        return false;
    *offset = at;
    *oldBytes = content.mid(undoHeader, length);
    return true;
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

// A crash during a rewrite in place left the undo file: the record it names gets its old
// bytes back before anything reads the archive.
void FixedRecordFile::rollBack() {
    const QFileInfo undo(m_undoPath);
    if (!undo.exists() || !undo.isFile())
        return;
    QFile file(m_undoPath);
    if (!file.open(QIODevice::ReadOnly))
        throw ArchiveError(QStringLiteral("read %1: %2").arg(m_undoPath, file.errorString()));
    const QByteArray content = file.readAll();
    file.close();
    qint64 offset = 0;
    QByteArray oldBytes;
    // An undo file cut short was never synced, so the archive was not touched after it.
    if (parseUndo(content, &offset, &oldBytes) && offset + oldBytes.size() <= m_file.size() &&
        !writeAndSync(offset, oldBytes))
        failWrite(QStringLiteral("roll back"));
    if (!removeUndo())
        throw ArchiveError(QStringLiteral("remove %1").arg(m_undoPath));
}

void FixedRecordFile::writeUndo(qint64 offset, const QByteArray &oldBytes) {
    QFile undo(m_undoPath);
    if (!undo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw ArchiveError(QStringLiteral("create %1: %2").arg(m_undoPath, undo.errorString()));
    const QByteArray content = undoRecord(offset, oldBytes);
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
    if (n < 1 || n > count()) {
        throw ArchiveError(
            QStringLiteral("overwrite %1: no record %2").arg(m_file.fileName()).arg(n));
    }
    const qint64 offset = (n - 1) * m_recordSize;
    const QByteArray oldBytes = read(n);
    writeUndo(offset, oldBytes);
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
