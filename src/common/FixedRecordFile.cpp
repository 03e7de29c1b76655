#include "common/FixedRecordFile.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

ArchiveError::ArchiveError(const QString &what) : std::runtime_error(what.toStdString()) {}

FixedRecordFile::FixedRecordFile(const QString &path, int recordSize)
    : m_file(path), m_recordSize(recordSize) {
    if (recordSize <= 0)
        throw ArchiveError(QStringLiteral("invalid record size %1").arg(recordSize));
    // ReadWrite creates a missing file and never truncates an existing one; a folder of
    // that name or a refused file fails here and is left as it is. Unbuffered: each
    // record goes to the system in one write call.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        fail(QStringLiteral("open"));
}

FixedRecordFile::~FixedRecordFile() {
    m_file.close();
}

void FixedRecordFile::fail(const QString &operation) const {
    throw ArchiveError(
        QStringLiteral("%1 %2: %3").arg(operation, m_file.fileName(), m_file.errorString()));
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

void FixedRecordFile::writeAt(qint64 offset, const QByteArray &record) {
    if (record.size() != m_recordSize) {
        throw ArchiveError(QStringLiteral("write %1: record of %2 bytes, expected %3")
                               .arg(m_file.fileName())
                               .arg(record.size())
                               .arg(m_recordSize));
    }
    if (!m_file.seek(offset))
        fail(QStringLiteral("seek"));
    if (m_file.write(record) != m_recordSize)
        fail(QStringLiteral("write"));
    if (!m_file.flush())
        fail(QStringLiteral("flush"));
#ifdef Q_OS_WIN
    const int synced = ::_commit(m_file.handle());
#else
    const int synced = ::fsync(m_file.handle());
#endif
    if (synced != 0)
        throw ArchiveError(QStringLiteral("sync %1").arg(m_file.fileName()));
}

void FixedRecordFile::overwrite(qint64 n, const QByteArray &record) {
    if (n < 1 || n > count()) {
        throw ArchiveError(
            QStringLiteral("overwrite %1: no record %2").arg(m_file.fileName()).arg(n));
    }
    writeAt((n - 1) * m_recordSize, record);
}

qint64 FixedRecordFile::append(const QByteArray &record) {
    const qint64 number = count() + 1;
    writeAt((number - 1) * m_recordSize, record);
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
