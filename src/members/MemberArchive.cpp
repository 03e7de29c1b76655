/*
 * Passes every operation on the members archive to RecordArchive for TSchedaSocio records, each
 * time with the path of "Redo.pro". Each function only forwards its arguments and result.
 */
#include "members/MemberArchive.h"

#include "common/ProgramFolder.h"
#include "common/RecordArchive.h"

namespace MemberArchive {

using Archive = RecordArchive<TSchedaSocio>;

// The path is looked up again on each call rather than kept.
QString path() {
    return ProgramFolder::file(QStringLiteral("Redo.pro"));
}

int count() {
    return Archive::count(path());
}

TSchedaSocio read(int n) {
    return Archive::read(path(), n);
}

void overwrite(int n, const TSchedaSocio &record) {
    Archive::overwrite(path(), n, record);
}

int append(const TSchedaSocio &record) {
    return Archive::append(path(), record);
}

void forEach(const RecordVisitor &visit) {
    Archive::forEach(path(), visit);
}

} // namespace MemberArchive
