// The member search and the due and expired lists, driven through their controls; what they
// do alike with the journal windows is in tests/common/tst_listwindows.cpp.
#include "support/Records.h"
#include "support/TestSupport.h"

#include "common/AccessFailure.h"
#include "common/CercaSuccessivo.h"
#include "common/Clock.h"
#include "common/FileLayer.h"
#include "common/forms/DialogRunner.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/ReportPrinter.h"
#include "common/forms/ResultPanel.h"
#include "dialogs/forms/DialogTargets.h"
#include "members/MemberArchive.h"
#include "members/RigaElencoRedo.h"
#include "members/forms/MemberTargets.h"
#include "members/forms/TfrmScadute.h"
#include "members/forms/TfrmSospesi.h"
#include "members/forms/TfrmTrovaAnagrafica.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

TSchedaSocio member(const QString &name, const QString &expiry, const QString &days,
                    const QString &card = QString()) {
    // Every record built here shares the same fiscal code, phone, e-mail and VAT number, so only
    // name, expiry, notice days and card tell the fixture's members apart; the card defaults to
    // empty.
    TSchedaSocio socio = memberRecord({.name = name,
                                       .expiry = expiry,
                                       .days = days,
                                       .card = card,
                                       .fiscalCode = QStringLiteral("RSSMRA80A01H501U")});
    socio.Recapito = QStringLiteral("06 1234567");
    socio.Email = QStringLiteral("socio@example.org");
    socio.PartitaIva = QStringLiteral("01234567890");
    return socio;
}

// Members 1 to 5; today is fixed at 15/03/2024. Members 2 and 4 give the same line and
// differ in the card number only.
void writeFixture() {
    MemberArchive::append(member(QStringLiteral("Verdi Giuseppe"), "31/12/2030", "30", "V-1"));
    // Records are numbered in append order, so this is record 2 and the identical Rossi below is
    // record 4, with only the card to tell them apart.
    MemberArchive::append(member(QStringLiteral("Rossi Mario"), "01/03/2024", "10", "R-2"));
    MemberArchive::append(member(QStringLiteral("Bianchi Anna"), "01/04/2024", "20", "B-3"));
    MemberArchive::append(member(QStringLiteral("Rossi Mario"), "01/03/2024", "10", "R-4"));
    MemberArchive::append(member(QStringLiteral("Neri Paolo"), "31/02/2024", "10", "N-5"));
}

// One delivery seen by the spy: which target received it, the card of the record handed over, and
// the record number, which only the member-form target receives; payer and beneficiary deliveries
// store 0.
struct Delivery {
    QString tag;
    QString card;
    int number;
};

// Registers a function for each of the three tags that records what it receives.
class TargetSpy {
public:
    // Each lambda captures this, so the spy must live at least as long as any window that can
    // deliver to it; every test here keeps it on the stack for the whole test function.
    TargetSpy() {
        member = MemberTargets::setRecordTarget(
            MemberTargets::Anagrafica, [this](const TSchedaSocio &record, int number) {
                got << Delivery{MemberTargets::Anagrafica, record.Tessera, number};
            });
        payer = MemberTargets::setPayerTarget([this](const TSchedaSocio &record) {
            got << Delivery{MemberTargets::Pagatore, record.Tessera, 0};
        });
        beneficiary = MemberTargets::setBeneficiaryTarget([this](const TSchedaSocio &record) {
            got << Delivery{MemberTargets::Beneficiario, record.Tessera, 0};
        });
    }
    // Deliveries in arrival order, so a test can tell which double-clicked row produced which
    // record.
    QList<Delivery> got;

private:
    TargetRegistration member;
    TargetRegistration payer;
    TargetRegistration beneficiary;
};

// Every list window here keeps its rows in a ListLinesView named lstRecords, so the same lookup
// serves the search, due and expired windows.
ListLinesView *listOf(QWidget *window) {
    return child<ListLinesView>(window, QStringLiteral("lstRecords"));
}

void clickButton(QWidget *window, const char *name) {
    // A real mouse click rather than a direct call, so the button's own signal and slot path runs
    // as it would for a user.
    QTest::mouseClick(child<QPushButton>(window, QLatin1String(name)), Qt::LeftButton);
}

} // namespace

class TestMemberListWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void searchListsMatchesWithCount();
    void equalLinesLoadTheirOwnRecord();
    void callerTagChoosesTheTarget_data();
    void callerTagChoosesTheTarget();
    void memberFormOpensSearchThroughTheRunner();

    void dueWindows_data();
    void dueWindows();
    void dueWindowsSayWhenAnotherCopyHoldsTheArchive_data();
    void dueWindowsSayWhenAnotherCopyHoldsTheArchive();
};

void TestMemberListWindows::initTestCase() {
    // A fixed clock makes the due and expired lists stable; cleanupTestCase passes a null
    // QDateTime to hand time back to the real clock.
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(11, 0)));
}

void TestMemberListWindows::cleanupTestCase() {
    Clock::setFixed(QDateTime());
}

void TestMemberListWindows::cleanup() {
    // Tests that install a print handler capture locals by reference, so the handler is reset
    // after every test before those locals go away.
    ReportPrinter::resetHandler();
}

void TestMemberListWindows::searchListsMatchesWithCount() {
    // Each test gets its own program folder, so the archive holds only the five members written by
    // writeFixture.
    TempProgramFolder folder;
    writeFixture();
    TfrmTrovaAnagrafica window(nullptr);
    window.show();
    // The name filter "O" matches case-insensitively: Rossi Mario twice and Neri Paolo contain an
    // o, Verdi Giuseppe and Bianchi Anna do not, which gives the 3 schede below.
    typeText(child<QLineEdit>(&window, QStringLiteral("txtDipendente")), QStringLiteral("O"));
    // A filter of blanks is left out of the count.
    typeText(child<QLineEdit>(&window, QStringLiteral("txtCitta")), QStringLiteral("  "));
    clickButton(&window, "btnCerca");

    QVERIFY(!child<QWidget>(&window, QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(child<QWidget>(&window, QStringLiteral("panContainer"))->isVisible());
    // Only the name filter is counted, because the city filter holds nothing but blanks.
    QCOMPARE(child<QLabel>(&window, QStringLiteral("lblConta"))->text(), QStringLiteral("1"));
    QCOMPARE(child<QLabel>(&window, QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 3 schede."));
    // In order of name: Neri, then the two Rossi in file order.
    ListLinesView *list = listOf(&window);
    QCOMPARE(list->texts(), QStringList({RigaElencoRedo(MemberArchive::read(5)),
                                         RigaElencoRedo(MemberArchive::read(2)),
                                         RigaElencoRedo(MemberArchive::read(4))}));
    // Rows carry the record number they came from, not their position: row 1 is record 2 and row 2
    // is record 4.
    QCOMPARE(list->line(1).record, 2);
    QCOMPARE(list->line(2).record, 4);
    // After a search no row is selected and the cursor sits in the quick-find box.
    QCOMPARE(list->selectedRow(), -1);
    QCOMPARE(window.focusWidget(), child<QLineEdit>(&window, QStringLiteral("txtTrova")));
}

void TestMemberListWindows::equalLinesLoadTheirOwnRecord() {
    TempProgramFolder folder;
    writeFixture();
    TargetSpy targets;
    // The two Rossi records give the same list text, so only the record number stored with each
    // row can tell which was chosen.
    QCOMPARE(RigaElencoRedo(MemberArchive::read(2)), RigaElencoRedo(MemberArchive::read(4)));
    // A new window for each row, because a double-click hides the window and empties its list, as
    // checked at the end of the loop.
    for (int row : {0, 1}) {
        TfrmTrovaAnagrafica window(nullptr);
        // The caller tag anagrafica routes the chosen record to the member-form target, the only
        // one that also receives a record number.
        DialogTargets::setCallerTag(&window, QStringLiteral("anagrafica"));
        window.show();
        typeText(child<QLineEdit>(&window, QStringLiteral("txtDipendente")),
                 QStringLiteral("rossi"));
        clickButton(&window, "btnCerca");
        ListLinesView *list = listOf(&window);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->line(0).text, list->line(1).text);
        doubleClickRow(list, row);
        QVERIFY(!window.isVisible());
        QCOMPARE(list->rowCount(), 0);
    }
    // Equal rows keep their file order, and each loads its own record.
    QCOMPARE(targets.got.size(), 2);
    QCOMPARE(targets.got[0].number, 2);
    QCOMPARE(targets.got[0].card, QStringLiteral("R-2"));
    QCOMPARE(targets.got[1].number, 4);
    QCOMPARE(targets.got[1].card, QStringLiteral("R-4"));
}

void TestMemberListWindows::callerTagChoosesTheTarget_data() {
    // tag is what the search window is given as its caller; target is the tag the spy should see,
    // or empty when nothing may be delivered.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("target");
    QTest::newRow("member form") << "anagrafica"
                                 << "anagrafica";
    QTest::newRow("payer") << "movimenti_pagatore"
                           << "movimenti_pagatore";
    QTest::newRow("beneficiary, trimmed") << " movimenti_beneficiario "
                                          << "movimenti_beneficiario";
    // movimenti is not one of the three known tags, so it must deliver nowhere; the stray target
    // below fails the test if it is ever called.
    QTest::newRow("unknown tag") << "movimenti"
                                 << "";
    // For this row no caller tag is set at all (see the check before show), and again no delivery
    // is expected.
    QTest::newRow("design text") << "lblMemory"
                                 << "";
}

void TestMemberListWindows::callerTagChoosesTheTarget() {
    QFETCH(QString, tag);
    QFETCH(QString, target);
    TempProgramFolder folder;
    writeFixture();
    TargetSpy targets;
    const auto stray =
        MemberTargets::setRecordTarget(QStringLiteral("movimenti"), [&](const TSchedaSocio &, int) {
            QFAIL("a tag the search does not know");
        });
    TfrmTrovaAnagrafica window(nullptr);
    if (tag != QStringLiteral("lblMemory"))
        DialogTargets::setCallerTag(&window, tag);
    window.show();
    // Given the fixture, the filter b-3 finds only the record with card B-3, record 3, so row 0 is
    // that record whatever the target.
    typeText(child<QLineEdit>(&window, QStringLiteral("txtCittadinanza")), QStringLiteral("b-3"));
    clickButton(&window, "btnCerca");
    doubleClickRow(listOf(&window), 0);
    // The window hides after a double-click even when no target took the record.
    QVERIFY(!window.isVisible());
    if (target.isEmpty()) {
        QVERIFY(targets.got.isEmpty());
        return;
    }
    QCOMPARE(targets.got.size(), 1);
    QCOMPARE(targets.got[0].tag, target);
    QCOMPARE(targets.got[0].card, QStringLiteral("B-3"));
    // Only the member-form target gets a record number; the payer and beneficiary spies store 0.
    QCOMPARE(targets.got[0].number, target == MemberTargets::Anagrafica ? 3 : 0);
}

void TestMemberListWindows::memberFormOpensSearchThroughTheRunner() {
    // What the member form's search button does, with the dialog taken in hand.
    TempProgramFolder folder;
    writeFixture();
    TargetSpy targets;
    // The spy's callback runs on the dialog the runner opens: a search with empty filters lists
    // everyone by name, so row 0 is Bianchi Anna, record 3, card B-3.
    DialogSpy dialogs([](QDialog *dialog) {
        dialog->show();
        clickButton(dialog, "btnCerca");
        doubleClickRow(listOf(dialog), 0);
    });
    QWidget memberForm;
    // The setup lambda receives the search window the runner creates and sets its caller tag, as
    // the member form's button does.
    DialogRunner::run<TfrmTrovaAnagrafica>(&memberForm, [](TfrmTrovaAnagrafica &search) {
        DialogTargets::setCallerTag(&search, MemberTargets::Anagrafica);
    });
    // The runner opened exactly one dialog, and it was the search window.
    QCOMPARE(dialogs.classes, QStringList{QStringLiteral("TfrmTrovaAnagrafica")});
    QCOMPARE(targets.got.size(), 1);
    QCOMPARE(targets.got[0].card, QStringLiteral("B-3"));
    QCOMPARE(targets.got[0].number, 3);
}

void TestMemberListWindows::dueWindows_data() {
    QTest::addColumn<bool>("expiredList");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    // caption is the window title with its leading space, title the first text of the printed page
    // without it, records the listed record numbers in row order.
    QTest::addColumn<QList<int>>("records");

    // 15/03/2024: Bianchi falls due on 12/03 (20 days before 01/04), the two Rossi expired
    // on 01/03, Verdi is years away, and Neri's expiry is no date.
    QTest::newRow("due") << false << " Riepilogo Redo con abbonamenti in scadenza o scaduti"
                         << "Riepilogo Redo con abbonamenti in scadenza o scaduti"
                         << QList<int>{3, 2, 4};
    QTest::newRow("expired") << true << " Riepilogo Redo con abbonamenti scaduti"
                             << "Riepilogo Redo con abbonamenti scaduti" << QList<int>{2, 4};
}

void TestMemberListWindows::dueWindows() {
    QFETCH(bool, expiredList);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QList<int>, records);

    TempProgramFolder folder;
    writeFixture();
    TargetSpy targets;
    MessageSpy messages;
    QList<ReportDocument> printed;
    ReportPrinter::setHandler(
        [&](const ReportDocument &document, ReportPrinter::Output) { printed << document; });
    const ListKind kind = expiredList ? ListKind::Scadute : ListKind::Sospesi;
    // A stale quick-find key for this list; opening the window must clear it, as checked after
    // show.
    FindKeys::last(kind) = QStringLiteral("old key");

    // Both list windows share MemberDueWindow, so one body of checks serves both data rows.
    std::unique_ptr<MemberDueWindow> window;
    if (expiredList)
        window = std::make_unique<TfrmScadute>(nullptr);
    else
        window = std::make_unique<TfrmSospesi>(nullptr);
    window->show();
    QCOMPARE(window->windowTitle(), caption);
    // The window opens at its fixed size of 862 by 560.
    QCOMPARE(window->size(), QSize(862, 560));
    QCOMPARE(FindKeys::last(kind), QString());
    // Unlike the search window, these lists hide the count of found records.
    QVERIFY(child<QLabel>(window.get(), QStringLiteral("lblTrovate"))->isHidden());

    ListLinesView *list = listOf(window.get());
    QList<int> listed;
    // Collect the record number behind each row, in display order.
    for (qsizetype row = 0; row < list->rowCount(); ++row)
        listed << list->line(row).record;
    QCOMPARE(listed, records);
    QCOMPARE(list->selectedRow(), -1);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The rows are wider than the view, so the always-on scroll bar gets a range; QTRY waits for
    // the layout to settle before the range is read.
    QTRY_VERIFY(list->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(window->focusWidget(), child<QLineEdit>(window.get(), QStringLiteral("txtTrova")));

    // The print handler captures the document instead of printing it; its first page's first text
    // is the title.
    clickButton(window.get(), "btnStampa");
    QCOMPARE(printed.size(), 1);
    QCOMPARE(printed[0].pages[0].texts().first(), title);

    // The second Rossi loads record 4, its own.
    doubleClickRow(list, records.indexOf(4));
    QVERIFY(!window->isVisible());
    QCOMPARE(targets.got.size(), 1);
    // These windows have no caller tag set, yet they deliver to the member-form target with the
    // record number.
    QCOMPARE(targets.got[0].tag, MemberTargets::Anagrafica);
    QCOMPARE(targets.got[0].number, 4);
    QCOMPARE(targets.got[0].card, QStringLiteral("R-4"));
    QVERIFY(messages.shown.isEmpty());
}

void TestMemberListWindows::dueWindowsSayWhenAnotherCopyHoldsTheArchive_data() {
    QTest::addColumn<bool>("expiredList");
    // records is what each list shows once the archive is free again.
    QTest::addColumn<QList<int>>("records");
    QTest::newRow("due") << false << QList<int>{3, 2, 4};
    QTest::newRow("expired") << true << QList<int>{2, 4};
}

void TestMemberListWindows::dueWindowsSayWhenAnotherCopyHoldsTheArchive() {
    // An empty list would say that nobody is due: the user is told that the archive could not
    // be read and stays in the member form, no list window opens; the list shows once the
    // other copy lets the archive go. Run as the member form's buttons run the windows.
    QFETCH(bool, expiredList);
    QFETCH(QList<int>, records);
    TempProgramFolder folder;
    writeFixture();
    // A short lock wait lets the blocked read give up quickly; the scope guard puts back 3000 ms
    // on any exit, including a failed QVERIFY.
    FileLayer::setLockWait(100);
    auto restore = qScopeGuard([] { FileLayer::setLockWait(3000); });
    QWidget memberForm;
    const auto run = [&] {
        if (expiredList)
            DialogRunner::run<TfrmScadute>(&memberForm);
        else
            DialogRunner::run<TfrmSospesi>(&memberForm);
    };
    // Another copy writing the archive: its lock, on an open file of its own.
    const int other = ::open(QFile::encodeName(MemberArchive::path()).constData(), O_RDWR);
    QVERIFY(other >= 0);
    QVERIFY(::flock(other, LOCK_EX) == 0);
    {
        // These spies cover only the run with the archive locked, so the second run is checked on
        // its own.
        MessageSpy messages;
        DialogSpy dialogs;
        run();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].kind, Messages::Kind::Error);
        QCOMPARE(messages.shown[0].text, AccessFailureMessage);
        // No dialog class was recorded, so the list window was never opened.
        QCOMPARE(dialogs.classes, QStringList());
    }
    ::close(other);
    MessageSpy messages;
    int rows = -1;
    DialogSpy dialogs([&](QDialog *dialog) {
        dialog->show();
        // The row count is read while the dialog is open; it stays -1 if no dialog ever opens.
        rows = listOf(dialog)->rowCount();
    });
    run();
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(dialogs.classes.size(), 1);
    QCOMPARE(rows, records.size());
}

TARVELLO_TEST_MAIN(TestMemberListWindows)
#include "tst_memberlistwindows.moc"
