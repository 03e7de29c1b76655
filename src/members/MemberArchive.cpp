#include "members/MemberArchive.h"

#include "common/ProgramFolder.h"

#include <limits>

namespace {

int toRecordNumber(qint64 n) {
    if (n > std::numeric_limits<int>::max())
        throw ArchiveError(QStringLiteral("too many records in %1").arg(MemberArchive::path()));
    return static_cast<int>(n);
}

} // namespace

namespace MemberArchive {

QString path() {
    return ProgramFolder::file(QStringLiteral("Redo.pro"));
}

int count() {
    FixedRecordFile file(path(), TSchedaSocio::RecordSize);
    return toRecordNumber(file.count());
}

TSchedaSocio read(int n) {
    FixedRecordFile file(path(), TSchedaSocio::RecordSize);
    return TSchedaSocio::decode(file.read(n));
}

void overwrite(int n, const TSchedaSocio &record) {
    const QByteArray bytes = record.encode();
    FixedRecordFile file(path(), TSchedaSocio::RecordSize);
    file.overwrite(n, bytes);
}

int append(const TSchedaSocio &record) {
    const QByteArray bytes = record.encode();
    FixedRecordFile file(path(), TSchedaSocio::RecordSize);
    return toRecordNumber(file.append(bytes));
}

void forEach(const RecordVisitor &visit) {
    FixedRecordFile file(path(), TSchedaSocio::RecordSize);
    file.forEach(
        [&](qint64 number, const QByteArray &bytes) { visit(toRecordNumber(number), bytes); });
}

} // namespace MemberArchive
