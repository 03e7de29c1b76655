#include "support/TestSupport.h"

#include "common/ProgramFolder.h"
#include "common/forms/AppControl.h"
#include "common/forms/DialogRunner.h"
#include "dialogs/OpenURL.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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

OpenerSpy::~OpenerSpy() {
    TMisc::setOpenerProgram(QString());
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
// One line of Calc's CSV: ";" between cells, text cells in double quotes (doubled inside),
// numbers bare.
QList<CalcCell> calcLine(const QString &line) {
    QList<CalcCell> cells;
    qsizetype i = 0;
    while (i <= line.size()) {
        CalcCell cell;
        if (i < line.size() && line[i] == u'"') {
            for (++i; i < line.size(); ++i) {
                if (line[i] == u'"') {
                    if (i + 1 < line.size() && line[i + 1] == u'"')
                        ++i;
                    else
                        break;
                }
                cell.text += line[i];
            }
            ++i; // the closing quote
        } else {
            const qsizetype end = line.indexOf(u';', i);
            cell.text = line.mid(i, (end < 0 ? line.size() : end) - i);
            cell.number = !cell.text.isEmpty();
            i = end < 0 ? line.size() : end;
        }
        cells << cell;
        ++i; // the separator
    }
    return cells;
}
} // namespace

QList<QList<CalcCell>> cellsInCalc(const QString &path, QString *error) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        *error = QStringLiteral("soffice not found (package libreoffice-calc-nogui)");
        return {};
    }
    // A profile of its own, so that no other Calc (or another test) is in the way.
    QTemporaryDir work;
    const QString profile = work.filePath(QStringLiteral("profile"));
    const QString out = work.filePath(QStringLiteral("out"));
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(soffice,
               {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                QStringLiteral("--headless"), QStringLiteral("--norestore"),
                // The file is HTML; 1040 reads its numbers the Italian way, decimal comma.
                QStringLiteral("--infilter=HTML (StarCalc):1040"), QStringLiteral("--convert-to"),
                // ";" between cells, '"' around text, UTF-8, every text cell quoted.
                QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,0,true"),
                QStringLiteral("--outdir"), out, path});
    if (!calc.waitForFinished(90000)) {
        calc.kill();
        calc.waitForFinished();
        *error =
            QStringLiteral("soffice did not finish: ") + QString::fromLocal8Bit(calc.readAll());
        return {};
    }
    QFile csv(out + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QStringLiteral(".csv"));
    if (!csv.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("soffice wrote no CSV: ") + QString::fromLocal8Bit(calc.readAll());
        return {};
    }
    QList<QList<CalcCell>> rows;
    for (const QString &line : QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts))
        rows << calcLine(line);
    return rows;
}
