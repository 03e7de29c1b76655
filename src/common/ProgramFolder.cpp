/*
 * Resolves the program folder, preferring the test override when it is not empty, and always
 * returns it ending in '/'.
 */
#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overrideFolder() {
    static QString folder;
    return folder;
}

QString withSeparator(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

namespace ProgramFolder {

QString path() {
    if (!overrideFolder().isEmpty())
        return withSeparator(overrideFolder());
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString file(const QString &name) {
    return path() + name;
}

void setOverride(const QString &folder) {
    // Stored with forward slashes, so withSeparator's check for '/' also fits a folder given with
    // backslashes.
    overrideFolder() = QDir::fromNativeSeparators(folder);
}

} // namespace ProgramFolder
