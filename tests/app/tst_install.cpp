// The installation into a program folder (tarvello_setup install, run by scripts/run): the
// user's files are never written over or removed, the program's own files are replaced,
// an earlier program folder's files are copied in once where missing, and the menu entry
// starts the program from its folder.
#include "access/Crypt.h"
#include "access/PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void installKeepsTheUsersFiles_data();
    void installKeepsTheUsersFiles();
    void newFolderIsPrivateWithTheInitialPassword();
    void missingBuiltProgramFailsWithoutTouchingTheFolder();
};

namespace {

using Files = QMap<QString, QByteArray>;

QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFiles(const QString &folder, const Files &files) {
    QVERIFY(QDir().mkpath(folder));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(folder + u'/' + it.key());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), it.value().size());
    }
}

// Every file of the folder with its bytes.
Files filesOf(const QString &folder) {
    Files files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readBytes(dir.filePath(name)));
    return files;
}

// A built program: an executable and a camera module that say which build they are.
void writeBuilt(const QString &folder, const QByteArray &version) {
    writeFiles(folder, {{QStringLiteral("tarvello"), "#!/bin/sh\n# " + version + "\n"},
                        {QStringLiteral("libtarvello_camera.so"), "module " + version}});
    QVERIFY(QFile::setPermissions(folder + QStringLiteral("/tarvello"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::ExeOther));
}

struct Home {
    QString home;
    // Empty: XDG_DATA_HOME is not set and the user's data folder is ~/.local/share.
    QString xdgDataHome;

    QString dataFolder() const {
        return xdgDataHome.isEmpty() ? home + QStringLiteral("/.local/share") : xdgDataHome;
    }
};

// Runs the set-up tool's install with only the temporary home for the user.
int install(const Home &home, const QStringList &arguments, QString *output = nullptr) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (home.xdgDataHome.isEmpty())
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
    else
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.xdgDataHome);
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("TARVELLO_SETUP_TOOL"),
                  QStringList{QStringLiteral("install")} + arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output =
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The desktop entry's keys, values unescaped as strings.
QMap<QString, QString> desktopEntry(const QString &path) {
    QMap<QString, QString> keys;
    const QStringList lines = QString::fromUtf8(readBytes(path)).split(u'\n');
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            keys.insert(line.left(equals),
                        line.mid(equals + 1).replace(QStringLiteral("\\\\"), QStringLiteral("\\")));
    }
    return keys;
}

ino_t inodeOf(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The permission bits of a file or folder in octal, as chmod takes them; empty when missing.
QString modeOf(const QString &path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return QString::number(status.st_mode & 07777, 8);
}

} // namespace

void TestInstall::installKeepsTheUsersFiles_data() {
    QTest::addColumn<bool>("xdgDataHome");
    QTest::newRow("XDG_DATA_HOME set") << true;
    QTest::newRow("only HOME") << false;
}

void TestInstall::installKeepsTheUsersFiles() {
    QFETCH(bool, xdgDataHome);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const Home home{root.filePath(QStringLiteral("casa di prova")),
                    xdgDataHome ? root.filePath(QStringLiteral("dati utente")) : QString()};
    QVERIFY(QDir().mkpath(home.home));
    // Blanks, an accent and a '$' in the program folder's path.
    const QString folder = root.filePath(QStringLiteral("Società $prova/Tarvello"));
    const QString earlier = root.filePath(QStringLiteral("repo/build/Tarvello"));
    const QString built = root.filePath(QStringLiteral("repo/build/staging"));

    // The user's files in the program folder, the store holding the user's own password.
    const Files users = {
        {QStringLiteral("Redo.pro"), QByteArray(2666 * 2, 'R')},
        {QStringLiteral("2024.eur"), QByteArray(3414, 'E')},
        {QStringLiteral("2024.eur.undo"), "undo bytes"},
        {QStringLiteral("3.jpg"), "\xff\xd8 photo three"},
        {QStringLiteral("Redo.xls"), "export"},
        {QStringLiteral("unins000.dll"),
         "[Accesso]\nValore=" + TCrypt::Encripta(QStringLiteral("MIA")).toLatin1() + "\n"},
    };
    writeFiles(folder, users);
    writeFiles(folder, {{QStringLiteral("Guida.pdf"), "old manual"}});
    // An earlier program folder in the build tree: some files the new folder has too.
    const Files olds = {
        {QStringLiteral("Redo.pro"), "older members"},
        {QStringLiteral("unins000.dll"), "[Accesso]\nValore=older\n"},
        {QStringLiteral("2023.eur"), QByteArray(3414, '3')},
        {QStringLiteral("7.jpg"), "\xff\xd8 photo seven"},
        // The user's own copy, named as the temporary files of older versions were.
        {QStringLiteral("Redo.xls.2024v1"), "the user's copy"},
    };
    writeFiles(earlier, olds);
    writeFiles(earlier, {{QStringLiteral("tarvello"), "old executable"},
                         {QStringLiteral("libtarvello_camera.so"), "old module"},
                         {QStringLiteral("Guida.pdf"), "old manual"},
                         {QStringLiteral("Redo.xls.tarvello-tmp-a1B2c3"), "a write cut short"}});
    writeBuilt(built, "v1");
    // The user shares the folder with a group: installing keeps it so.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup));

    QString output;
    QCOMPARE(install(home, {built, folder, earlier}, &output), 0);
    QCOMPARE(modeOf(folder), QStringLiteral("750"));

    // The user's files byte for byte, the earlier folder's added only where missing.
    Files expected = users;
    expected.insert(QStringLiteral("2023.eur"), olds[QStringLiteral("2023.eur")]);
    expected.insert(QStringLiteral("7.jpg"), olds[QStringLiteral("7.jpg")]);
    expected.insert(QStringLiteral("Redo.xls.2024v1"), olds[QStringLiteral("Redo.xls.2024v1")]);
    Files found = filesOf(folder);
    const QByteArray manual = found.take(QStringLiteral("Guida.pdf"));
    QVERIFY(manual.startsWith("%PDF-"));
    QCOMPARE(found.take(QStringLiteral("tarvello")),
             readBytes(built + QStringLiteral("/tarvello")));
    QCOMPARE(found.take(QStringLiteral("libtarvello_camera.so")), QByteArray("module v1"));
    QCOMPARE(found, expected);
    QCOMPARE(filesOf(earlier).size(), olds.size() + 4);
    const QString executable = folder + QStringLiteral("/tarvello");
    QVERIFY(QFileInfo(executable).isExecutable());

    // The menu entry starts the executable from the program folder, with a square icon.
    const QString desktop = home.dataFolder() + QStringLiteral("/applications/tarvello.desktop");
    const QMap<QString, QString> entry = desktopEntry(desktop);
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Exec")),
             QStringLiteral("\"") + QString(executable).replace(u'$', QStringLiteral("\\$")) +
                 QStringLiteral("\""));
    QCOMPARE(entry.value(QStringLiteral("Path")), folder);
    const QString icon = entry.value(QStringLiteral("Icon"));
    QVERIFY2(icon.startsWith(home.dataFolder() + u'/'), qPrintable(icon));
    QImageReader reader(icon);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage picture = reader.read();
    QVERIFY(picture.width() >= 128);
    QCOMPARE(picture.width(), picture.height());
    // A picture, not a blank square: opaque in the middle, transparent at a corner.
    QCOMPARE(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 255);
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    // The desktop's own check of the entry; the test set-up installs it.
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing: scripts/install-deps test "
                                   "installs it (desktop-file-utils)");
    QProcess validate;
    validate.start(validator, {desktop});
    QVERIFY(validate.waitForFinished(30000));
    QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0,
             validate.readAllStandardOutput().constData());

    // The user works: a record changes, a photo is removed. A running program keeps the
    // executable it started from.
    writeFiles(folder, {{QStringLiteral("Redo.pro"), QByteArray(2666 * 3, 'S')}});
    QVERIFY(QFile::remove(folder + QStringLiteral("/7.jpg")));
    QFile running(executable);
    QVERIFY(running.open(QIODevice::ReadOnly));
    const ino_t runningInode = inodeOf(executable);
    const Files before = filesOf(folder);

    // Installing a new build replaces the program's files and nothing else; the earlier
    // folder is not looked at again.
    writeBuilt(built, "v2");
    QCOMPARE(install(home, {built, folder, earlier}, &output), 0);
    Files after = filesOf(folder);
    QCOMPARE(after.take(QStringLiteral("tarvello")),
             readBytes(built + QStringLiteral("/tarvello")));
    QCOMPARE(after.take(QStringLiteral("libtarvello_camera.so")), QByteArray("module v2"));
    QVERIFY(after.take(QStringLiteral("Guida.pdf")).startsWith("%PDF-"));
    Files kept = before;
    kept.remove(QStringLiteral("tarvello"));
    kept.remove(QStringLiteral("libtarvello_camera.so"));
    kept.remove(QStringLiteral("Guida.pdf"));
    QCOMPARE(after, kept);
    QVERIFY(inodeOf(executable) != runningInode);
    QVERIFY(running.readAll().contains("# v1"));
    QVERIFY(QFileInfo(executable).isExecutable());
    QCOMPARE(modeOf(folder), QStringLiteral("750"));
}

void TestInstall::newFolderIsPrivateWithTheInitialPassword() {
    QTemporaryDir root;
    const Home home{root.filePath(QStringLiteral("casa")), QString()};
    QVERIFY(QDir().mkpath(home.home));
    const QString built = root.filePath(QStringLiteral("staging"));
    const QString folder = root.filePath(QStringLiteral("nuova/Tarvello"));
    writeBuilt(built, "v1");
    // No earlier folder to copy from: nothing else is needed. The most open umask there is.
    const mode_t umask = ::umask(0);
    const int installed = install(home, {built, folder, root.filePath(QStringLiteral("manca"))});
    ::umask(umask);
    QCOMPARE(installed, 0);
    // It will hold fiscal codes and IBANs: no other account may look in.
    QCOMPARE(modeOf(folder), QStringLiteral("700"));

    const QByteArray store = readBytes(folder + QStringLiteral("/unins000.dll"));
    QCOMPARE(TCrypt::Desencripta(PasswordStore::valueIn(store)), QStringLiteral("BENVENUTOADMIN"));
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             QStringList({QStringLiteral("Guida.pdf"), QStringLiteral("libtarvello_camera.so"),
                          QStringLiteral("tarvello"), QStringLiteral("unins000.dll")}));
}

void TestInstall::missingBuiltProgramFailsWithoutTouchingTheFolder() {
    QTemporaryDir root;
    const Home home{root.filePath(QStringLiteral("casa")), QString()};
    QVERIFY(QDir().mkpath(home.home));
    const QString folder = root.filePath(QStringLiteral("Tarvello"));
    const Files users = {{QStringLiteral("Redo.pro"), "members"},
                         {QStringLiteral("unins000.dll"), "[Accesso]\nValore=41\n"}};
    writeFiles(folder, users);
    writeFiles(folder, {{QStringLiteral("tarvello"), "installed"}});
    QString output;
    QVERIFY(install(home, {root.filePath(QStringLiteral("nothing built")), folder}, &output) != 0);
    Files expected = users;
    expected.insert(QStringLiteral("tarvello"), "installed");
    QCOMPARE(filesOf(folder), expected);
    QVERIFY(!QFile::exists(home.dataFolder() + QStringLiteral("/applications/tarvello.desktop")));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
