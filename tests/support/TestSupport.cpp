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
#include <QKeyEvent>
#include <QTest>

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
