#include "journal/JournalArchive.h"

#include "common/ProgramFolder.h"
#include "common/TextHelpers.h"

#include <limits>

namespace {

int toRecordNumber(qint64 n, const QString &path) {
    if (n > std::numeric_limits<int>::max())
        throw ArchiveError(QStringLiteral("too many records in %1").arg(path));
    return static_cast<int>(n);
}

} // namespace

namespace JournalArchive {

QString path(const QString &year) {
    return ProgramFolder::file(TrimProgram(year) + QStringLiteral(".eur"));
}

void touch(const QString &path) {
    FixedRecordFile file(path, TSchedaMovimento::RecordSize);
}

int count(const QString &path) {
    FixedRecordFile file(path, TSchedaMovimento::RecordSize);
    return toRecordNumber(file.count(), path);
}

TSchedaMovimento read(const QString &path, int n) {
    FixedRecordFile file(path, TSchedaMovimento::RecordSize);
    return TSchedaMovimento::decode(file.read(n));
}

void overwrite(const QString &path, int n, const TSchedaMovimento &record) {
    const QByteArray bytes = record.encode();
    FixedRecordFile file(path, TSchedaMovimento::RecordSize);
    file.overwrite(n, bytes);
}

int append(const QString &path, const TSchedaMovimento &record) {
    const QByteArray bytes = record.encode();
    FixedRecordFile file(path, TSchedaMovimento::RecordSize);
    return toRecordNumber(file.append(bytes), path);
}

void forEach(const QString &path, const RecordVisitor &visit) {
    FixedRecordFile file(path, TSchedaMovimento::RecordSize);
    file.forEach([&](qint64 number, const QByteArray &bytes) {
        visit(toRecordNumber(number, path), bytes);
    });
}

} // namespace JournalArchive
