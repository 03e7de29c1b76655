/*
 * Checks the include rules of the source tree. Each file's place and each quoted header's place
 * come from placeOf, and breach tests one line against the reach table and returns a reason or
 * nothing. rules_data feeds breach hand-made cases. sourcesKeepTheRules walks every .h and .cpp
 * file below the folder the build names and gathers every reason into one failure message.
 */
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>

// The include rules of src/, checked on every file: plain code (an area's folder outside
// forms/) reaches only the plain areas below it and Qt's core and GUI modules; windows
// (forms/ folders) reach further, but never up into another area's place it must not know.
class TestLayering : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void sourcesKeepTheRules();
};

namespace {

// What the code of each place may include besides its own place and the plain common/.
// A place is an area ("members") or its windows ("members/forms").
const QHash<QString, QStringList> &reach() {
    // The table is built once, on first call. Its keys are the only places a source file may live
    // in, and reach is not transitive: budget/forms lists journal but not journal/forms.
    static const QHash<QString, QStringList> places{
        {"common", {}},
        {"access", {}},
        {"app", {}},
        {"dialogs", {}},
        {"members", {}},
        {"journal", {}},
        {"budget", {"journal"}},
        {"common/forms", {}},
        {"access/forms", {"access", "common/forms"}},
        {"dialogs/forms", {"dialogs", "common/forms"}},
        {"members/forms", {"members", "common/forms", "app", "dialogs", "dialogs/forms"}},
        {"journal/forms",
         {"journal", "common/forms", "app", "dialogs", "dialogs/forms", "members",
          "members/forms"}},
        {"budget/forms", {"budget", "common/forms", "app", "dialogs", "dialogs/forms", "journal"}},
        // The start menu and the start-up open every window.
        {"app/forms",
         {"app", "common/forms", "access", "access/forms", "dialogs", "dialogs/forms", "members",
          "members/forms", "journal", "journal/forms", "budget", "budget/forms"}},
    };
    return places;
}

// "members/forms/TfrmAnagrafica.h" -> "members/forms"; "members/MemberArchive.h" -> "members".
QString placeOf(const QString &path) {
    // Paths with a single part, such as "main.cpp" or a generated "ui_X.h", get an empty place.
    const QStringList parts = path.split(u'/');
    // "members/forms/X.h" has three parts and gives "members/forms". A two-part "members/X.h"
    // falls through and gives "members".
    if (parts.size() >= 3 && parts.at(1) == QLatin1String("forms"))
        return parts.at(0) + QStringLiteral("/forms");
    return parts.size() >= 2 ? parts.at(0) : QString();
}

// Qt's own headers are found by name in the module folders of the installed Qt.
bool qtHeaderOnlyIn(const QString &header, const QStringList &modules) {
    // These are the header folders of the Qt installation the test runs against.
    const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    // A module-qualified name is judged by its module: "QtWidgets/QLabel" gives "QtWidgets", which
    // is not among the allowed modules, so the result is false.
    if (header.contains(u'/'))
        return modules.contains(header.section(u'/', 0, 0));
    // A bare name is looked up in the four window-related module folders. "QWidget" exists under
    // QtWidgets and is refused, while "QPainter" is found in none of the four and passes.
    for (const QString &module :
         {QStringLiteral("QtWidgets"), QStringLiteral("QtPrintSupport"),
          QStringLiteral("QtMultimedia"), QStringLiteral("QtMultimediaWidgets")})
        if (!modules.contains(module) && QFileInfo::exists(headers + u'/' + module + u'/' + header))
            return false;
    return true;
}

// Why file (a path below src/) may not include the given line; empty when it may.
QString breach(const QString &file, const QString &line) {
    // Both patterns accept blanks around '#' and "include" and capture only the path. Neither is
    // anchored at the end, so the trailing newline from readLine does not matter.
    static const QRegularExpression local(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    static const QRegularExpression system(QStringLiteral("^\\s*#\\s*include\\s*<([^>]+)>"));
    const QString from = placeOf(file);
    if (from.isEmpty()) // main.cpp stands above everything
        return {};
    // A place counts as plain unless it ends in "/forms".
    const bool plain = !from.endsWith(QLatin1String("/forms"));

    if (const auto match = system.match(line); match.hasMatch()) {
        const QString header = match.captured(1);
        // Only system headers starting with 'Q' are checked, and only for plain code. Standard
        // headers such as <algorithm> and any system header in a window pass.
        if (plain && header.startsWith(u'Q') &&
            !qtHeaderOnlyIn(header, {QStringLiteral("QtCore"), QStringLiteral("QtGui")}))
            return QStringLiteral("plain code uses Qt's windows: ") + header;
        return {};
    }
    // Lines that are not includes, such as comments and code, never breach.
    const auto match = local.match(line);
    if (!match.hasMatch())
        return {};
    const QString header = match.captured(1);
    // Generated "ui_" headers are window designs, so windows may include any of them and plain
    // code may include none.
    if (header.startsWith(QLatin1String("ui_")))
        return plain ? QStringLiteral("plain code includes a window design") : QString();
    const QString to = placeOf(header);
    // Common plain code is open to everyone, but "common/forms" is a separate place that must be
    // listed. For example, "members/MemberSheet.cpp" including "members/forms/MemberTargets.h"
    // goes from "members" to "members/forms", which members does not list, so it breaches.
    if (to.isEmpty() || to == from || to == QLatin1String("common") ||
        reach().value(from).contains(to))
        return {};
    return from + QStringLiteral(" may not include ") + header;
}

QString sourceFolder() {
    // Given by the build: __FILE__ is relative to the build folder when that lies inside the
    // source tree, and the test runs from elsewhere.
    return QStringLiteral(TARVELLO_SOURCES);
}

} // namespace

void TestLayering::rules_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("allowed");

    // fromLatin1 suffices because every sample path and line is ASCII.
    const auto row = [](const char *name, const char *file, const char *line, bool allowed) {
        QTest::newRow(name) << QString::fromLatin1(file) << QString::fromLatin1(line) << allowed;
    };
    row("plain within its area", "members/MemberArchive.cpp", "#include \"members/MemberRecord.h\"",
        true);
    row("plain on common", "journal/JournalSearch.cpp", "#include \"common/TextHelpers.h\"", true);
    row("plain on a lower area", "budget/JournalReport.cpp",
        "#include \"journal/JournalArchive.h\"", true);
    row("plain on a sibling area", "journal/JournalArchive.h",
        "#include \"members/MemberArchive.h\"", false);
    row("plain on an upper area", "journal/MovementRecord.cpp",
        "#include \"budget/JournalReport.h\"", false);
    row("plain on its own windows", "members/MemberSheet.cpp",
        "#include \"members/forms/MemberTargets.h\"", false);
    row("plain on common windows", "common/ListLines.cpp", "#include \"common/forms/FieldRules.h\"",
        false);
    row("plain on a window design", "common/ListLines.cpp", "#include \"ui_ResultPanel.h\"", false);
    row("plain on Qt widgets", "common/ReportPage.cpp", "#include <QWidget>", false);
    row("plain on Qt widgets by module", "common/ReportPage.cpp", "#include <QtWidgets/QLabel>",
        false);
    row("plain on Qt printing", "members/MemberSheet.cpp", "#include <QPrinter>", false);
    row("plain on Qt core and GUI", "common/ReportPage.cpp", "#include <QPainter>", true);
    row("plain on the standard library", "common/Amounts.cpp", "#include <algorithm>", true);
    row("window on its plain code", "members/forms/TfrmAnagrafica.cpp",
        "#include \"members/MemberArchive.h\"", true);
    row("window on common windows", "journal/forms/TfrmMovimenti.cpp",
        "#include \"common/forms/FormBase.h\"", true);
    row("window on Qt widgets", "journal/forms/TfrmMovimenti.cpp", "#include <QLineEdit>", true);
    row("window on its design", "members/forms/TfrmZoom.cpp", "#include \"ui_TfrmZoom.h\"", true);
    row("dialog on a record form", "dialogs/forms/TfrmCalendario.cpp",
        "#include \"members/forms/TfrmAnagrafica.h\"", false);
    row("member form on the journal", "members/forms/TfrmAnagrafica.cpp",
        "#include \"journal/JournalArchive.h\"", false);
    row("a module on the start menu", "members/forms/TfrmAnagrafica.cpp",
        "#include \"app/forms/TfrmAvvio.h\"", false);
    row("start-up on every window", "app/forms/Startup.cpp",
        "#include \"budget/forms/TfrmZiziduze.h\"", true);
    // The place of main.cpp is empty, so breach allows any include there.
    row("main on the start-up", "main.cpp", "#include \"app/forms/Startup.h\"", true);
}

void TestLayering::rules() {
    QFETCH(QString, file);
    QFETCH(QString, line);
    QFETCH(bool, allowed);
    // Only whether a reason is returned is checked, not its wording.
    QCOMPARE(breach(file, line).isEmpty(), allowed);
}

void TestLayering::sourcesKeepTheRules() {
    const QDir src(sourceFolder());
    QVERIFY2(src.exists(QStringLiteral("main.cpp")), qPrintable(src.path()));
    QStringList breaches;
    int files = 0;
    // The walk is recursive, so the relative paths below look like "members/forms/X.cpp".
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = src.relativeFilePath(path);
        // A file directly in src other than main.cpp gets an empty place, which has no key in the
        // table. That file fails here, as does any file in a new folder until the folder gets a
        // reach entry.
        QVERIFY2(file == QLatin1String("main.cpp") || reach().contains(placeOf(file)),
                 qPrintable(QStringLiteral("a folder without rules: ") + file));
        QFile source(path);
        QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Text));
        // Lines are counted from 1 for the "file:line: reason" report.
        int number = 0;
        while (!source.atEnd()) {
            ++number;
            const QString why = breach(file, QString::fromUtf8(source.readLine()));
            if (!why.isEmpty())
                breaches += QStringLiteral("%1:%2: %3").arg(file).arg(number).arg(why);
        }
        ++files;
    }
    // More than 100 files guards against a wrong or empty folder passing with nothing checked.
    QVERIFY(files > 100);
    // All breaches are reported together, one per line, rather than stopping at the first.
    QVERIFY2(breaches.isEmpty(), qPrintable(breaches.join(u'\n')));
}

QTEST_MAIN(TestLayering)
#include "tst_layering.moc"
