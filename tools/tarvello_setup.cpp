// Prepares a program folder: the password store holding the initial password, unless the
// user already has one, and the user's manual.

#include "access/Crypt.h"
#include "access/PasswordStore.h"
#include "app/Manual.h"
#include "common/SafeWrite.h"
#include "common/TextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

const QString initialPassword = QStringLiteral("benvenutoadmin");

void fail(const QString &message) {
    std::fprintf(stderr, "tarvello_setup: %s\n", qPrintable(message));
}

// The store holds passwords with a-z in capitals, as the password window compares them.
bool writeStore(const QString &path) {
    const QString value = TCrypt::Encripta(upperAZ(initialPassword));
    return SafeWrite::writeFile(path, PasswordStore::withValue(QByteArray(), value));
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        fail(QStringLiteral("usage: tarvello_setup <program folder>"));
        return 2;
    }

    const QDir folder(arguments.at(1));
    if (!QDir().mkpath(folder.absolutePath())) {
        fail(QStringLiteral("cannot create the folder %1").arg(folder.absolutePath()));
        return 1;
    }

    // A store already there may hold the user's own password: it is never replaced.
    const QFileInfo store(folder.absoluteFilePath(QStringLiteral("unins000.dll")));
    if (!store.exists()) {
        if (!writeStore(store.absoluteFilePath())) {
            fail(QStringLiteral("cannot write %1").arg(store.absoluteFilePath()));
            return 1;
        }
    } else if (!store.isFile()) {
        fail(QStringLiteral("%1 is not a file").arg(store.absoluteFilePath()));
        return 1;
    }

    const QString manual = folder.absoluteFilePath(QStringLiteral("Guida.pdf"));
    if (!writeManual(manual)) {
        fail(QStringLiteral("cannot write %1").arg(manual));
        return 1;
    }
    return 0;
}
