// A control missing from a window fails the test row that looked for it, naming the control,
// and the test program goes on with its other rows and functions, leaving nothing behind.
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestMissingControl : public QObject {
    Q_OBJECT

private slots:
    void failsItsRowAndTheRunGoesOn();
};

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
    QCOMPARE(fixture.exitStatus(), QProcess::NormalExit);
    QVERIFY2(fixture.exitCode() == 1, qPrintable(report));

    const QStringList lines = report.split(u'\n');
    const auto line = [&](const QString &start) {
        for (const QString &l : lines)
            if (l.startsWith(start))
                return l;
        return QString();
    };
    QCOMPARE(line(QStringLiteral("FAIL!  : MissingControlFixture::lookUp(absent)")),
             QStringLiteral("FAIL!  : MissingControlFixture::lookUp(absent) No control "
                            "txtCognome of class QLineEdit in QWidget"));
    // Charged to the line that looked for it.
    QVERIFY2(report.contains(QStringLiteral("missing_control.cpp(28)")), qPrintable(report));
    QVERIFY(!line(QStringLiteral("PASS   : MissingControlFixture::lookUp(present)")).isEmpty());
    QVERIFY(
        !line(QStringLiteral("PASS   : MissingControlFixture::lookUp(present again)")).isEmpty());
    // The run went on: the next row, and the next function, which finds that the failed
    // row was cleaned up as the others.
    QVERIFY(!line(QStringLiteral("PASS   : MissingControlFixture::after()")).isEmpty());
    QVERIFY2(report.contains(QStringLiteral("Totals: 5 passed, 1 failed")), qPrintable(report));
    // The failed row's program folder went with it.
    QCOMPARE(
        QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

TARVELLO_TEST_MAIN(TestMissingControl)
#include "tst_missingcontrol.moc"
