#include "support/TestSupport.h"

#include "common/ProgramFolder.h"
#include "common/forms/AppControl.h"
#include "common/forms/DialogRunner.h"
#include "dialogs/OpenURL.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

TempProgramFolder::TempProgramFolder() {
    ProgramFolder::setOverride(dir.path());
}

TempProgramFolder::~TempProgramFolder() {
    ProgramFolder::setOverride(QString());
}

QString TempProgramFolder::path() const {
    return dir.path() + QLatin1Char('/');
}

QString TempProgramFolder::file(const QString &name) const {
    return path() + name;
}

MessageSpy::MessageSpy() {
    Messages::setHandler([this](Messages::Kind kind, const QString &text) {
        shown.append({kind, text});
        if (onShown)
            onShown(shown.last());
        if (kind == Messages::Kind::Question && !answers.isEmpty())
            return answers.takeFirst();
        return true;
    });
}

namespace {
// The row where a control was last found missing, and the widget that holds the stand-ins.
struct MissingState {
    bool any = false;
    QByteArray function;
    QByteArray tag;
    QWidget *standIns = nullptr;
};
MissingState &missing() {
    static MissingState state;
    return state;
}
} // namespace

namespace MissingControls {

QWidget *record(const char *className, const QString &name, const QWidget *parent,
                std::source_location where) {
    const QString window =
        parent ? QLatin1String(parent->metaObject()->className()) : QStringLiteral("no window");
    const QByteArray message = QStringLiteral("No control %1 of class %2 in %3")
                                   .arg(name, QLatin1String(className), window)
                                   .toUtf8();
    QTest::qFail(message.constData(), where.file_name(), int(where.line()));
    MissingState &state = missing();
    state.any = true;
    state.function = QTest::currentTestFunction();
    state.tag = QTest::currentDataTag();
    if (!state.standIns) {
        // Never shown, so no stand-in is ever visible, focused or on the screen.
        state.standIns = new QWidget;
        state.standIns->setObjectName(QStringLiteral("missingControlStandIns"));
        state.standIns->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return state.standIns;
}

bool rowLacksControl() {
    const MissingState &state = missing();
    // A row run again (named twice on the command line) starts unfailed and runs in full.
    return state.any && QTest::currentTestFailed() &&
           state.function == QTest::currentTestFunction() && state.tag == QTest::currentDataTag();
}

void releaseStandIns() {
    delete missing().standIns;
    missing().standIns = nullptr;
}

} // namespace MissingControls

int execTests(QObject *test, int argc, char **argv) {
    const int failed = QTest::qExec(test, argc, argv);
    MissingControls::releaseStandIns();
    return failed;
}

MessageSpy::~MessageSpy() {
    Messages::resetHandler();
}

DialogSpy::DialogSpy(std::function<void(QDialog *)> action) : action(std::move(action)) {
    DialogRunner::setHook([this](QDialog *dialog) {
        classes << QString::fromLatin1(dialog->metaObject()->className());
        if (this->action)
            this->action(dialog);
    });
}

DialogSpy::~DialogSpy() {
    DialogRunner::resetHook();
}

TerminateSpy::TerminateSpy() {
    AppControl::setTerminateHandler([this] { ++count; });
}

TerminateSpy::~TerminateSpy() {
    AppControl::resetTerminateHandler();
}

OpenerSpy::OpenerSpy() {
    const QString script = dir.filePath(QStringLiteral("opener"));
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    // Each call writes its argument count and its arguments, NUL-separated, to a new file
    // named after its process number: processes started one after the other get rising
    // numbers, while the moment each one runs can come in any order.
    file.write("#!/bin/sh\n"
               "out=\"$(dirname \"$0\")/call.$(printf '%010d' $$)\"\n"
               "{ printf '%s\\0' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > "
               "\"$out.tmp\"\n"
               "mv \"$out.tmp\" \"$out\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TMisc::setOpenerProgram(script);
}

namespace {
// Whether a process whose command line names something in folder is still running: the
// opener's calls are detached, so they are not this process's children to wait for.
bool runningIn(const QString &folder) {
    const QByteArray name = QFile::encodeName(folder);
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &process : processes) {
        bool number = false;
        process.toInt(&number);
        if (!number)
            continue;
        QFile commandLine(QStringLiteral("/proc/") + process + QStringLiteral("/cmdline"));
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(name))
            return true;
    }
    return false;
}
} // namespace

OpenerSpy::~OpenerSpy() {
    TMisc::setOpenerProgram(QString());
    // A call still writing as the folder is removed would leave it behind.
    QElapsedTimer timer;
    timer.start();
    while (runningIn(dir.path()) && timer.elapsed() < 10000)
        QThread::msleep(10);
}

QList<QStringList> OpenerSpy::calls(int expected, int timeoutMs) const {
    QDir folder(dir.path());
    QStringList names;
    QElapsedTimer timer;
    timer.start();
    do {
        names = folder.entryList({QStringLiteral("call.*")}, QDir::Files, QDir::Name);
        names.removeIf([](const QString &n) { return n.endsWith(QLatin1String(".tmp")); });
        if (names.size() >= expected)
            break;
        QTest::qWait(20);
    } while (timer.elapsed() < timeoutMs);
    // Wait a little longer to catch calls beyond those expected.
    QTest::qWait(100);
    names = folder.entryList({QStringLiteral("call.*")}, QDir::Files, QDir::Name);
    names.removeIf([](const QString &n) { return n.endsWith(QLatin1String(".tmp")); });

    QList<QStringList> result;
    for (const QString &name : names) {
        QFile f(folder.filePath(name));
        f.open(QIODevice::ReadOnly);
        QList<QByteArray> parts = f.readAll().split('\0');
        parts.removeLast(); // after the last NUL
        QStringList args;
        for (int i = 1; i < parts.size(); ++i)
            args << QString::fromUtf8(parts[i]);
        result << args;
    }
    return result;
}

void typeText(QWidget *widget, const QString &text) {
    for (QChar c : text) {
        const int key = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void doubleClickRow(QAbstractItemView *view, int row) {
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

void pasteText(QWidget *widget, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

namespace {
// The cells of a table:table-row of a flat ODF spreadsheet, the reader on its start tag.
// Repeated cells are written once with a count; covered cells count as empty.
QList<CalcCell> calcRow(QXmlStreamReader &xml) {
    QList<CalcCell> cells;
    while (xml.readNextStartElement()) {
        const bool cellTag = xml.name() == QLatin1String("table-cell") ||
                             xml.name() == QLatin1String("covered-table-cell");
        if (!cellTag) {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const int repeated =
            qMax(1, attributes.value(QLatin1String("table:number-columns-repeated")).toInt());
        const QStringView type = attributes.value(QLatin1String("office:value-type"));
        CalcCell cell;
        if (type == QLatin1String("float") || type == QLatin1String("percentage") ||
            type == QLatin1String("currency")) {
            cell.number = true;
            // The value attribute is written the same way in every language.
            cell.text = attributes.value(QLatin1String("office:value")).toString();
            cell.value = cell.text.toDouble();
        }
        if (type == QLatin1String("date")) {
            cell.date = QDate::fromString(
                attributes.value(QLatin1String("office:date-value")).left(10).toString(),
                Qt::ISODate);
        }
        QString shown;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("p")) {
                if (!shown.isEmpty())
                    shown += QLatin1Char('\n');
                shown += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                xml.skipCurrentElement();
            }
        }
        if (!cell.number)
            cell.text = shown;
        // Guards against a row of 16,384 empty cells written as one repeated cell.
        for (int i = 0; i < repeated && cells.size() < 4096; ++i)
            cells << cell;
    }
    while (!cells.isEmpty() && cells.last().text.isEmpty() && !cells.last().number)
        cells.removeLast();
    return cells;
}

QList<QList<CalcCell>> firstSheet(QIODevice *file, QString *error) {
    QList<QList<CalcCell>> rows;
    QXmlStreamReader xml(file);
    bool inSheet = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("table")) {
            if (inSheet)
                break; // the first sheet only
            inSheet = true;
        } else if (inSheet && xml.isStartElement() && xml.name() == QLatin1String("table-row")) {
            const int repeated = qMax(
                1, xml.attributes().value(QLatin1String("table:number-rows-repeated")).toInt());
            const QList<CalcCell> row = calcRow(xml);
            for (int i = 0; i < repeated && (i == 0 || !row.isEmpty()); ++i)
                rows << row;
        } else if (inSheet && xml.isEndElement() && xml.name() == QLatin1String("table")) {
            break;
        }
    }
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        *error = QStringLiteral("unreadable spreadsheet from soffice: ") + xml.errorString();
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}
} // namespace

QList<QList<CalcCell>> cellsInCalc(const QString &path, QString *error, CalcLanguage language) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        *error = QStringLiteral("soffice not found (package libreoffice-calc-nogui)");
        return {};
    }
    const bool italian = language == CalcLanguage::Italian;
    // A profile of its own, so that no other Calc (or another test) is in the way. Its URL
    // must be encoded: soffice refuses one with a blank or an accent in it, and waits.
    QTemporaryDir work;
    const QString profile = work.filePath(QStringLiteral("profile"));
    const QString out = work.filePath(QStringLiteral("out"));
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString locale = italian ? QStringLiteral("it_IT.UTF-8") : QStringLiteral("en_US.UTF-8");
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), locale.left(5));
    calc.setProcessEnvironment(environment);
    // soffice runs its real program as a child: a group of its own lets a timeout end both.
    calc.setChildProcessModifier([] { ::setpgid(0, 0); });
    calc.start(soffice,
               {QStringLiteral("-env:UserInstallation=") +
                    QString::fromLatin1(QUrl::fromLocalFile(profile).toEncoded(QUrl::FullyEncoded)),
                QStringLiteral("--headless"), QStringLiteral("--norestore"),
                // The file is HTML; the language of the import decides how it reads plain numbers.
                QStringLiteral("--infilter=HTML (StarCalc):") +
                    (italian ? QStringLiteral("1040") : QStringLiteral("1033")),
                // Flat ODF: every cell's type and value stand in it whatever the language.
                QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                out, path});
    const qint64 group = calc.waitForStarted() ? calc.processId() : 0;
    const bool finished = calc.waitForFinished(90000);
    if (group > 0)
        ::kill(-pid_t(group), SIGKILL); // whatever of it is still running
    if (!finished) {
        calc.waitForFinished();
        *error =
            QStringLiteral("soffice did not finish: ") + QString::fromLocal8Bit(calc.readAll());
        return {};
    }
    QFile sheet(out + QLatin1Char('/') + QFileInfo(path).completeBaseName() +
                QStringLiteral(".fods"));
    if (!sheet.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("soffice wrote no spreadsheet: ") +
                 QString::fromLocal8Bit(calc.readAll());
        return {};
    }
    return firstSheet(&sheet, error);
}
