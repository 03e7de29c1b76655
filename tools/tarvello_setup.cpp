// Prepares a program folder.
//
//   tarvello_setup <program folder>
//       the password store holding the initial password, unless the user already has one,
//       and the user's manual.
//   tarvello_setup install <built program> <program folder> [<earlier program folder>]
//       installs the program built in <built program> (the executable and its camera
//       module) into the program folder, with the manual, the store when none exists, and a
//       menu entry for the user. Every other file of the program folder (archives, journals,
//       photos, exports, undo files) is the user's and is never written over or removed.
//       The first time, the files of an earlier program folder are copied in where the
//       program folder has none of the same name.
//
// Either way a program folder made here is readable by its owner alone; one that exists
// keeps its permissions.

#include "access/Crypt.h"
#include "access/PasswordStore.h"
#include "app/Manual.h"
#include "common/SafeWrite.h"
#include "common/TextHelpers.h"
#include "common/artwork/Artwork.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString initialPassword = QStringLiteral("benvenutoadmin");
const QString storeName = QStringLiteral("unins000.dll");
const QString manualName = QStringLiteral("Guida.pdf");
const QString executableName = QStringLiteral("tarvello");
const QString moduleName = QStringLiteral("libtarvello_camera.so");
const int iconSize = 256;
// The program's own mark in the name of a temporary file, as its writer uses it.
const QString temporaryMark = QStringLiteral(".tarvello-tmp-");

void fail(const QString &message) {
    std::fprintf(stderr, "tarvello_setup: %s\n", qPrintable(message));
}

void say(const QString &message) {
    std::printf("%s\n", qPrintable(message));
}

// The store holds passwords with a-z in capitals, as the password window compares them.
bool writeStore(const QString &path) {
    const QString value = TCrypt::Encripta(upperAZ(initialPassword));
    return SafeWrite::writeFile(path, PasswordStore::withValue(QByteArray(), value));
}

// A store already there may hold the user's own password: it is never replaced.
bool ensureStore(const QDir &folder) {
    const QFileInfo store(folder.absoluteFilePath(storeName));
    if (store.exists() && !store.isFile()) {
        fail(QStringLiteral("%1 is not a file").arg(store.absoluteFilePath()));
        return false;
    }
    if (!store.exists() && !writeStore(store.absoluteFilePath())) {
        fail(QStringLiteral("cannot write %1").arg(store.absoluteFilePath()));
        return false;
    }
    return true;
}

bool ensureManual(const QDir &folder) {
    const QString manual = folder.absoluteFilePath(manualName);
    if (!writeManual(manual)) {
        fail(QStringLiteral("cannot write %1").arg(manual));
        return false;
    }
    return true;
}

bool makeFolder(const QDir &folder) {
    if (!QDir().mkpath(folder.absolutePath())) {
        fail(QStringLiteral("cannot create the folder %1").arg(folder.absolutePath()));
        return false;
    }
    return true;
}

// A new program folder is its owner's alone (700): it holds the members' fiscal codes and
// IBANs, and the files the program makes there are read through it. A folder that exists
// keeps its permissions, so one shared with a group on purpose stays shared.
bool makeProgramFolder(const QDir &folder) {
    const QString path = folder.absolutePath();
    if (!QFileInfo(path).isDir()) {
        if (!makeFolder(QDir(QFileInfo(path).path())))
            return false;
        const QByteArray name = QFile::encodeName(path);
        if ((::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST) ||
            !QFileInfo(path).isDir()) {
            fail(QStringLiteral("cannot create the folder %1").arg(path));
            return false;
        }
        say(QStringLiteral("Created %1, readable by its owner alone").arg(path));
    }
    return true;
}

enum class Placing { Replace, OnlyWhereMissing };

// Copies source to target through a temporary file beside the target, synced before it is
// put in place: a program running from the old executable keeps its own file, and a copy
// cut short never takes a file's name. OnlyWhereMissing never writes over a file there.
bool copyFile(const QString &source, const QString &target, Placing placing) {
    QFile in(source);
    QTemporaryFile out(target + temporaryMark + QStringLiteral("XXXXXX"));
    if (!in.open(QIODevice::ReadOnly) || !out.open()) {
        fail(QStringLiteral("cannot copy %1 to %2").arg(source, target));
        return false;
    }
    QByteArray block;
    while (!(block = in.read(1 << 20)).isEmpty())
        if (out.write(block) != block.size())
            break;
    const bool written = in.atEnd() && out.size() == in.size() && out.flush() &&
                         ::fsync(out.handle()) == 0 && out.setPermissions(in.permissions());
    if (!written) {
        fail(QStringLiteral("cannot copy %1 to %2").arg(source, target));
        return false;
    }
    const QByteArray from = QFile::encodeName(out.fileName());
    const QByteArray to = QFile::encodeName(target);
    if (placing == Placing::Replace) {
        if (::rename(from.constData(), to.constData()) != 0) {
            fail(QStringLiteral("cannot replace %1").arg(target));
            return false;
        }
        out.setAutoRemove(false);
        return true;
    }
    // link() refuses a name that is taken, so a file there is never written over.
    if (::link(from.constData(), to.constData()) != 0) {
        if (errno != EEXIST)
            fail(QStringLiteral("cannot copy %1 to %2").arg(source, target));
        return errno == EEXIST;
    }
    return true;
}

// The files of an earlier program folder that are the user's: everything but the program's
// own files and the temporary files a write cut short left behind.
QStringList userFiles(const QDir &folder) {
    QStringList files;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (name == executableName || name == moduleName || name == manualName)
            continue;
        const qsizetype mark = name.lastIndexOf(temporaryMark);
        if (mark > 0 && SafeWrite::isTemporaryOf(name, name.left(mark)))
            continue;
        files << name;
    }
    return files;
}

bool migrate(const QDir &earlier, const QDir &folder) {
    const QStringList names = userFiles(earlier);
    for (const QString &name : names) {
        const QString target = folder.absoluteFilePath(name);
        if (QFileInfo::exists(target)) {
            say(QStringLiteral("Kept %1 (not copied from %2)").arg(target, earlier.absolutePath()));
            continue;
        }
        if (!copyFile(earlier.absoluteFilePath(name), target, Placing::OnlyWhereMissing))
            return false;
        say(QStringLiteral("Copied %1 from %2").arg(name, earlier.absolutePath()));
    }
    return true;
}

// The program's icon centred on a square transparent picture.
QImage squareIcon() {
    QImage image(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QString name = QStringLiteral("avvio/imgIcona");
    QSizeF size = Artwork::size(name);
    size.scale(iconSize, iconSize, Qt::KeepAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Artwork::render(
        name, painter,
        QRectF(QPointF((iconSize - size.width()) / 2, (iconSize - size.height()) / 2), size));
    return image;
}

// A string value of a desktop entry: backslashes and line breaks escaped.
QString desktopString(QString text) {
    return text.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
        .replace(QStringLiteral("\n"), QStringLiteral("\\n"));
}

// The Exec key: the path quoted, with the characters special inside quotes and the field
// code sign escaped, then escaped once more as a string value.
QString desktopExec(const QString &path) {
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return desktopString(u'"' + quoted + u'"');
}

bool installMenuEntry(const QDir &folder) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString icons = data + QStringLiteral("/icons/hicolor/256x256/apps");
    const QString applications = data + QStringLiteral("/applications");
    if (!makeFolder(QDir(icons)) || !makeFolder(QDir(applications)))
        return false;

    const QString icon = icons + QStringLiteral("/tarvello.png");
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        squareIcon().save(&buffer, "PNG");
    }
    if (png.isEmpty() || !SafeWrite::writeFile(icon, png)) {
        fail(QStringLiteral("cannot write %1").arg(icon));
        return false;
    }

    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Version=1.0\n"
                                         "Name=Tarvello\n"
                                         "Comment=Archivio soci e prima nota di cassa\n"
                                         "Exec=%1\n"
                                         "Path=%2\n"
                                         "Icon=%3\n"
                                         "Terminal=false\n"
                                         "Categories=Office;Finance;\n")
                              .arg(desktopExec(folder.absoluteFilePath(executableName)),
                                   desktopString(folder.absolutePath()), desktopString(icon));
    const QString desktop = applications + QStringLiteral("/tarvello.desktop");
    if (!SafeWrite::writeFile(desktop, entry.toUtf8())) {
        fail(QStringLiteral("cannot write %1").arg(desktop));
        return false;
    }
    say(QStringLiteral("Menu entry: %1").arg(desktop));
    return true;
}

int prepare(const QDir &folder) {
    return makeProgramFolder(folder) && ensureStore(folder) && ensureManual(folder) ? 0 : 1;
}

int install(const QDir &built, const QDir &folder, const QString &earlierPath) {
    for (const QString &name : {moduleName, executableName}) {
        if (!QFileInfo(built.absoluteFilePath(name)).isFile()) {
            fail(QStringLiteral("%1 is not built").arg(built.absoluteFilePath(name)));
            return 1;
        }
    }
    if (!makeProgramFolder(folder))
        return 1;
    // The first time only: once the program is installed, a file the user removed from the
    // program folder stays removed.
    const bool firstTime = !QFileInfo::exists(folder.absoluteFilePath(executableName));
    if (firstTime && !earlierPath.isEmpty()) {
        const QDir earlier(earlierPath);
        const bool same = QFileInfo(earlier.absolutePath()).canonicalFilePath() ==
                          QFileInfo(folder.absolutePath()).canonicalFilePath();
        if (earlier.exists() && !same && !migrate(earlier, folder))
            return 1;
    }
    if (!ensureStore(folder) || !ensureManual(folder))
        return 1;
    // The executable last, so that a folder with the executable is a complete installation.
    for (const QString &name : {moduleName, executableName})
        if (!copyFile(built.absoluteFilePath(name), folder.absoluteFilePath(name),
                      Placing::Replace))
            return 1;
    if (!installMenuEntry(folder))
        return 1;
    say(QStringLiteral("Tarvello installed in %1").arg(folder.absolutePath()));
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 2 && arguments.at(1) != QStringLiteral("install"))
        return prepare(QDir(arguments.at(1)));
    if ((arguments.size() == 4 || arguments.size() == 5) &&
        arguments.at(1) == QStringLiteral("install"))
        return install(QDir(arguments.at(2)), QDir(arguments.at(3)), arguments.value(4));
    fail(QStringLiteral("usage: tarvello_setup <program folder>\n"
                        "       tarvello_setup install <built program> <program folder> "
                        "[<earlier program folder>]"));
    return 2;
}
