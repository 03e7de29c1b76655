// What the record forms' four arrows do, from the number shown and the number of records.
#include "common/RecordNavigation.h"

#include <QTest>

using RecordNavigation::Outcome;
using RecordNavigation::Step;
using Action = Outcome::Action;

Q_DECLARE_METATYPE(Step)

class TestRecordNavigation : public QObject {
    Q_OBJECT

private slots:
    void decide_data();
    void decide();
};

void TestRecordNavigation::decide_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("clearPosition");
    const int load = int(Action::Load);
    const int empty = int(Action::EmptyArchive);
    const int stay = int(Action::Stay);

    // An empty archive: every arrow says so; only "next" also empties the number, and
    // "previous" on record 1 stays silent because it looks at the number first.
    QTest::newRow("first, empty") << Step::First << "" << 0 << empty << 0 << false;
    QTest::newRow("previous, empty") << Step::Previous << "" << 0 << empty << 0 << false;
    QTest::newRow("previous from 1, empty") << Step::Previous << "1" << 0 << stay << 0 << false;
    QTest::newRow("next, empty") << Step::Next << "" << 0 << empty << 0 << true;
    QTest::newRow("next from 3, empty") << Step::Next << "3" << 0 << empty << 0 << true;
    QTest::newRow("last, empty") << Step::Last << "2" << 0 << empty << 0 << false;

    // Seven records.
    QTest::newRow("first") << Step::First << "5" << 7 << load << 1 << false;
    QTest::newRow("last") << Step::Last << "" << 7 << load << 7 << false;
    QTest::newRow("previous from new") << Step::Previous << "" << 7 << load << 1 << false;
    QTest::newRow("next from new") << Step::Next << "" << 7 << load << 1 << false;
    QTest::newRow("previous from 1") << Step::Previous << "1" << 7 << stay << 0 << false;
    QTest::newRow("previous from 4") << Step::Previous << "4" << 7 << load << 3 << false;
    QTest::newRow("next from 4") << Step::Next << "4" << 7 << load << 5 << false;
    QTest::newRow("next from last") << Step::Next << "7" << 7 << stay << 0 << false;
    // The file has become shorter than the number shown: nothing beyond the end.
    QTest::newRow("next beyond the end") << Step::Next << "9" << 7 << stay << 0 << false;
}

void TestRecordNavigation::decide() {
    QFETCH(Step, step);
    QFETCH(QString, shown);
    QFETCH(int, count);
    QFETCH(int, action);
    QFETCH(int, record);
    QFETCH(bool, clearPosition);
    const Outcome outcome = RecordNavigation::decide(step, shown, count);
    QCOMPARE(int(outcome.action), action);
    QCOMPARE(outcome.record, record);
    QCOMPARE(outcome.clearPosition, clearPosition);
}

QTEST_APPLESS_MAIN(TestRecordNavigation)
#include "tst_recordnavigation.moc"
