// A control missing from a window fails the test row that looked for it, naming the control,
// whether the lookup runs in the test function or in a dialog's action or a message box's
// handler reached through Qt's own code; the test program goes on with its other rows and
// functions, ends normally and leaves nothing behind.
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestMissingControl : public QObject {
    Q_OBJECT

private slots:
    void failsItsRowAndTheRunGoesOn();
};

namespace {
// The line of the fixture's source that carries the mark "[lookup: <where>]".
int markedLine(const QString &where) {
    QFile source(QStringLiteral(TARVELLO_MISSING_CONTROL_FIXTURE_SOURCE));
    if (!source.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = source.readAll().split('\n');
    const QByteArray mark = "// [lookup: " + where.toUtf8() + ']';
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(mark))
            return i + 1;
    return -1;
}
} // namespace

void TestMissingControl::failsItsRowAndTheRunGoesOn() {
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QProcess fixture;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    fixture.setProcessEnvironment(environment);
    fixture.start(QStringLiteral(TARVELLO_MISSING_CONTROL_FIXTURE), {});
    QVERIFY(fixture.waitForFinished(60000));
    const QString report = QString::fromUtf8(fixture.readAllStandardOutput());
    // No abort or terminate: the fixture returns QTest's count of failed rows.
    QCOMPARE(fixture.exitStatus(), QProcess::NormalExit);
    QVERIFY2(fixture.exitCode() == 3, qPrintable(report));

    // Each failure as "function(row) | message | line charged"; exactly one for each row that
    // lacked a control: the checks after the lookup ended the row and added nothing.
    QStringList failures;
    const QStringList lines = report.split(u'\n');
    static const QRegularExpression fail(
        QStringLiteral("^FAIL!  : MissingControlFixture::(.*\\)) (.*)$"));
    static const QRegularExpression loc(QStringLiteral("^   Loc: \\[(.*)\\((\\d+)\\)\\]$"));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch failed = fail.match(lines[i]);
        if (!failed.hasMatch())
            continue;
        // The location follows the message, which may take several lines.
        QRegularExpressionMatch at;
        for (int j = i + 1; j < lines.size() && lines[j].startsWith(u' ') && !at.hasMatch(); ++j)
            at = loc.match(lines[j]);
        QVERIFY2(at.hasMatch(), qPrintable(report));
        QVERIFY2(at.captured(1).endsWith(QLatin1String("missing_control.cpp")), qPrintable(report));
        failures << failed.captured(1) + QStringLiteral(" | ") + failed.captured(2) +
                        QStringLiteral(" | ") + at.captured(2);
    }
    const auto expected = [](const char *row, const char *message, const char *where) {
        return QLatin1String(row) + QStringLiteral(" | No control ") + QLatin1String(message) +
               QStringLiteral(" | ") + QString::number(markedLine(QLatin1String(where)));
    };
    const QStringList want = {
        expected("lookUp(absent)", "txtCognome of class QLineEdit in QWidget", "test"),
        expected("inHandler(absent in dialog)", "lblSottotitolo of class QLabel in TfrmGuida",
                 "dialog"),
        expected("inHandler(absent in message)", "txtCognome of class QLineEdit in QWidget",
                 "message")};
    QVERIFY2(failures == want, qPrintable(failures.join(u'\n') + QStringLiteral("\n\n") + report));

    // The run went on: the other rows, and the next function, which finds every row cleaned up
    // and the rows that lacked a control ended before their end.
    for (const char *passed : {"lookUp(present)", "lookUp(present again)", "inHandler(all present)",
                               "after()", "cleanupTestCase()"})
        QVERIFY2(lines.contains(QStringLiteral("PASS   : MissingControlFixture::") +
                                QLatin1String(passed)),
                 qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Totals: 6 passed, 3 failed")), qPrintable(report));
    // The failed rows' program folders went with them.
    QCOMPARE(
        QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

TARVELLO_TEST_MAIN(TestMissingControl)
#include "tst_missingcontrol.moc"
