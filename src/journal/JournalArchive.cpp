/*
 * Binds the generic record archive to movement records. Each function forwards to
 * RecordArchive<TSchedaMovimento>, so the record size, the file handling and the errors all come
 * from there. path maps a year text to its file.
 */
#include "journal/JournalArchive.h"

#include "common/ProgramFolder.h"
#include "common/RecordArchive.h"
#include "common/TextHelpers.h"

namespace JournalArchive {

using Archive = RecordArchive<TSchedaMovimento>;

QString path(const QString &year) {
    // A year text with blanks around it gives the same path as the bare year.
    return ProgramFolder::file(trimProgram(year) + QStringLiteral(".eur"));
}

void touch(const QString &path) {
    Archive::touch(path);
}

int count(const QString &path) {
    return Archive::count(path);
}

TSchedaMovimento read(const QString &path, int n) {
    return Archive::read(path, n);
}

void overwrite(const QString &path, int n, const TSchedaMovimento &record) {
    Archive::overwrite(path, n, record);
}

int append(const QString &path, const TSchedaMovimento &record) {
    return Archive::append(path, record);
}

void forEach(const QString &path, const RecordVisitor &visit) {
    Archive::forEach(path, visit);
}

} // namespace JournalArchive
