// The journal search and the pending payments list, driven through their controls, with
// the movement form that they read the archive from and load the chosen movement into.
#include "support/Records.h"
#include "support/TestSupport.h"

#include "app/forms/Startup.h"
#include "common/AccessFailure.h"
#include "common/CercaSuccessivo.h"
#include "common/Clock.h"
#include "common/FileLayer.h"
#include "common/forms/DialogRunner.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/ReportPrinter.h"
#include "dialogs/forms/DialogTargets.h"
#include "journal/JournalArchive.h"
#include "journal/RigaMovimento.h"
#include "journal/forms/TfrmMovimenti.h"
#include "journal/forms/TfrmSospesiMov.h"
#include "journal/forms/TfrmTrovaMovimenti.h"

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

TSchedaMovimento movement(const QString &reason, const QString &dueDate, const QString &days,
                          bool settled = false, bool entry = true) {
    return movementRecord(
        {.reason = reason,
         .signedAmount = entry ? QStringLiteral("+25,00") : QStringLiteral("-25,00"),
         .date = QStringLiteral("02/01/2026"),
         .dueDate = dueDate,
         .days = days,
         .settled = settled,
         .payer = QStringLiteral("Rossi Mario")});
}

// Movements 1 to 7 of 2026; today is fixed at 15/03/2026. Movements 1 and 3 give the same
// line and differ in the memo, the receipt and the notes only. Movement 6 has no due date.
QList<TSchedaMovimento> fixture() {
    TSchedaMovimento first = movement(QStringLiteral("Quota associativa"), "01/03/2026", "0");
    first.Promemoria = QStringLiteral("prima rata");
    first.Ricevuta = QStringLiteral("R-1");
    TSchedaMovimento second = first;
    second.Promemoria = QStringLiteral("seconda rata");
    second.Ricevuta = QStringLiteral("R-3");
    second.Note = QStringLiteral("versata in contanti");
    second.File01 = QStringLiteral("/tmp/ricevuta.pdf");
    second.Desc01 = QStringLiteral("Ricevuta");
    TSchedaMovimento rent =
        movement(QStringLiteral("Affitto sala"), "20/03/2026", "10", false, false);
    rent.Pagatore = QStringLiteral("Circolo");
    rent.Beneficiario = QStringLiteral("Comune di Perugia");
    return {first,
            rent,
            second,
            movement(QStringLiteral("Bar sociale"), "31/12/2026", "5"),
            movement(QStringLiteral("Contributo"), "01/02/2026", "0", true),
            movement(QStringLiteral("Zeta"), "", "0"),
            movement(QStringLiteral("Abbonamento rivista"), "14/03/2026", "0")};
}

ListLinesView *listOf(QWidget *window) {
    return child<ListLinesView>(window, QStringLiteral("lstRecords"));
}

QList<int> records(ListLinesView *list) {
    QList<int> out;
    for (qsizetype row = 0; row < list->rowCount(); ++row)
        out << list->line(row).record;
    return out;
}

void clickButton(QWidget *window, const char *name) {
    QTest::mouseClick(child<QPushButton>(window, QLatin1String(name)), Qt::LeftButton);
}

// The two windows, made and shown as their callers do; the search has run with no filter.
std::unique_ptr<QDialog> openWindow(bool search, const QString &tag = QStringLiteral("movimenti")) {
    std::unique_ptr<QDialog> window;
    if (search) {
        auto trova = std::make_unique<TfrmTrovaMovimenti>(frmMovimenti);
        DialogTargets::setCallerTag(trova.get(), tag);
        trova->show();
        clickButton(trova.get(), "btnCerca");
        window = std::move(trova);
    } else {
        window = std::make_unique<TfrmSospesiMov>(frmMovimenti);
        window->show();
    }
    return window;
}

} // namespace

class TestJournalListWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void searchFiltersStandUnderTheirCaptions();
    void searchListsMatchesWithCount_data();
    void searchListsMatchesWithCount();
    void pendingWindowListsDueUnsettled();
    void pendingWindowSaysWhenAnotherCopyHoldsTheArchive();

    void equalLinesLoadTheirOwnRecord_data();
    void equalLinesLoadTheirOwnRecord();
    void callerTagDecidesTheLoad_data();
    void callerTagDecidesTheLoad();

    void movementFormButtons();

private:
    QString archive() const { return folder->file(QStringLiteral("2026.eur")); }
    QString posizione() const {
        return child<QLabel>(frmMovimenti, QStringLiteral("lblPosizione"))->text();
    }

    std::unique_ptr<TempProgramFolder> folder;
};

void TestJournalListWindows::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(11, 0)));
}

void TestJournalListWindows::cleanupTestCase() {
    Clock::setFixed(QDateTime());
}

void TestJournalListWindows::init() {
    folder = std::make_unique<TempProgramFolder>();
    frmMovimenti->setArchivePath(archive());
    frmMovimenti->cmdNuovoClick();
    for (const TSchedaMovimento &record : fixture())
        JournalArchive::append(archive(), record);
}

void TestJournalListWindows::cleanup() {
    ReportPrinter::resetHandler();
    folder.reset();
}

void TestJournalListWindows::searchFiltersStandUnderTheirCaptions() {
    // What the two searches share on their filter panel is in tests/common/tst_listwindows.
    TfrmTrovaMovimenti window(frmMovimenti);
    window.show();
    // The filters in two columns, row by row, each under its caption.
    const QList<QPair<QString, QString>> filters = {
        {"txtData", "Data operazione (gg/mm/aaaa):"},
        {"txtDataSca", "Data scadenza (gg/mm/aaaa):"},
        {"txtCausale", "Causale:"},
        {"txtPromemoria", "Promemoria:"},
        {"txtPagatore", "Pagatore:"},
        {"txtCategoria", "Tessera n."},
        {"txtBeneficiario", "Beneficiario:"},
        {"txtRicevuta", "CRO / Ricevuta n."},
        {"txtTariffa", "Tariffa applicata:"},
        {"txtNote", "Note:"},
    };
    for (int i = 0; i < filters.size(); ++i) {
        auto *edit = child<QLineEdit>(&window, filters[i].first);
        auto *caption = child<QLabel>(
            &window, QStringLiteral("lblCampo%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        QCOMPARE(caption->text(), filters[i].second);
        QCOMPARE(edit->x(), caption->x());
        QCOMPARE(edit->x() > 300, i % 2 == 1);
        QVERIFY(edit->y() > caption->y());
    }
}

void TestJournalListWindows::searchListsMatchesWithCount_data() {
    QTest::addColumn<QStringList>("typed"); // edit:text pairs
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QList<int>>("rows");

    // In order of reason, then of due date as text; equal lines in file order.
    QTest::newRow("no filter") << QStringList{} << "0" << QList<int>{7, 2, 4, 5, 1, 3, 6};
    QTest::newRow("a filter and a filter of blanks")
        << QStringList{"txtCausale:QUOTA", "txtPagatore:  "} << "1" << QList<int>{1, 3};
    QTest::newRow("two filters") << QStringList{"txtDataSca:/03/", "txtPromemoria:rata"} << "2"
                                 << QList<int>{1, 3};
    QTest::newRow("one result") << QStringList{"txtBeneficiario:perugia"} << "1" << QList<int>{2};
    QTest::newRow("none") << QStringList{"txtNote:bonifico"} << "1" << QList<int>{};
}

void TestJournalListWindows::searchListsMatchesWithCount() {
    QFETCH(QStringList, typed);
    QFETCH(QString, filled);
    QFETCH(QList<int>, rows);

    TfrmTrovaMovimenti window(frmMovimenti);
    window.show();
    for (const QString &filter : typed)
        typeText(child<QLineEdit>(&window, filter.section(QLatin1Char(':'), 0, 0)),
                 filter.section(QLatin1Char(':'), 1));
    clickButton(&window, "btnCerca");

    QVERIFY(!child<QWidget>(&window, QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(child<QWidget>(&window, QStringLiteral("panContainer"))->isVisible());
    QCOMPARE(child<QLabel>(&window, QStringLiteral("lblConta"))->text(), filled);
    // The plural stays for one row and for none.
    QCOMPARE(child<QLabel>(&window, QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(rows.size()));
    ListLinesView *list = listOf(&window);
    QCOMPARE(records(list), rows);
    for (qsizetype row = 0; row < list->rowCount(); ++row)
        QCOMPARE(list->line(row).text,
                 RigaMovimento(JournalArchive::read(archive(), list->line(row).record)));
    QCOMPARE(list->selectedRow(), -1);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(window.focusWidget(), child<QLineEdit>(&window, QStringLiteral("txtTrova")));
}

void TestJournalListWindows::pendingWindowListsDueUnsettled() {
    MessageSpy messages;
    FindKeys::last(ListKind::SospesiMov) = QStringLiteral("old key");
    FindKeys::last(ListKind::TrovaMovimenti) = QStringLiteral("search key");
    TfrmSospesiMov window(frmMovimenti);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Riepilogo pagamenti in scadenza o scaduti"));
    QCOMPARE(window.size(), QSize(862, 560));
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("lblMemory")) == nullptr);
    QVERIFY(child<QLabel>(&window, QStringLiteral("lblTrovate"))->isHidden());
    QCOMPARE(FindKeys::last(ListKind::SospesiMov), QString());
    QCOMPARE(FindKeys::last(ListKind::TrovaMovimenti), QStringLiteral("search key"));

    // 15/03/2026: the two equal quotas fell due on 01/03, the rent warns from 10/03 and the
    // magazine fell due yesterday; the bar is far off, the contribution settled, and the
    // movement without a due date is left out while the list goes on after it.
    ListLinesView *list = listOf(&window);
    QCOMPARE(records(list), QList<int>({7, 2, 1, 3}));
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(list->selectedRow(), -1);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QTRY_VERIFY(list->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(window.focusWidget(), child<QLineEdit>(&window, QStringLiteral("txtTrova")));
    clickButton(&window, "btnChiudi");
    QVERIFY(!window.isVisible());
    QCOMPARE(list->rowCount(), 0);
}

void TestJournalListWindows::pendingWindowSaysWhenAnotherCopyHoldsTheArchive() {
    // An empty list would say that nothing is to be paid: the user is told that the archive
    // could not be read and stays in the movement form, no list window opens; the list shows
    // once the other copy lets the archive go.
    FileLayer::setLockWait(100);
    auto restore = qScopeGuard([] { FileLayer::setLockWait(3000); });
    frmMovimenti->show();
    // Another copy writing the archive: its lock, on an open file of its own.
    const int other = ::open(QFile::encodeName(archive()).constData(), O_RDWR);
    QVERIFY(other >= 0);
    QVERIFY(::flock(other, LOCK_EX) == 0);
    {
        MessageSpy messages;
        DialogSpy dialogs;
        frmMovimenti->cmdScadenzeClick();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].kind, Messages::Kind::Error);
        QCOMPARE(messages.shown[0].text, AccessFailureMessage);
        QCOMPARE(dialogs.classes, QStringList());
        QVERIFY(frmMovimenti->isVisible());
    }
    ::close(other);
    MessageSpy messages;
    QList<int> shown;
    DialogSpy dialogs([&](QDialog *dialog) {
        dialog->show();
        shown = records(listOf(dialog));
    });
    frmMovimenti->cmdScadenzeClick();
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(dialogs.classes, QStringList{QStringLiteral("TfrmSospesiMov")});
    QCOMPARE(shown, QList<int>({7, 2, 1, 3}));
    frmMovimenti->hide();
}

void TestJournalListWindows::equalLinesLoadTheirOwnRecord_data() {
    QTest::addColumn<bool>("search");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("record");

    // Rows of the equal quotas: 4 and 5 in the search, 2 and 3 in the pending list.
    QTest::newRow("search, first of two") << true << 4 << 1;
    QTest::newRow("search, second of two") << true << 5 << 3;
    QTest::newRow("pending, first of two") << false << 2 << 1;
    QTest::newRow("pending, second of two") << false << 3 << 3;
    QTest::newRow("pending, an exit") << false << 1 << 2;
}

void TestJournalListWindows::equalLinesLoadTheirOwnRecord() {
    QFETCH(bool, search);
    QFETCH(int, row);
    QFETCH(int, record);

    MessageSpy messages;
    const TSchedaMovimento expected = JournalArchive::read(archive(), record);
    // The form shows another movement first: everything of it must give way.
    frmMovimenti->showRecord(JournalArchive::read(archive(), 4), 4);
    const auto window = openWindow(search);
    ListLinesView *list = listOf(window.get());
    QCOMPARE(RigaMovimento(JournalArchive::read(archive(), 1)),
             RigaMovimento(JournalArchive::read(archive(), 3)));
    QCOMPARE(list->line(row).record, record);
    doubleClickRow(list, row);

    QVERIFY(!window->isVisible());
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(posizione(), QString::number(record));
    QCOMPARE(frmMovimenti->currentRecord(), expected);
    QVERIFY(messages.shown.isEmpty());
}

void TestJournalListWindows::callerTagDecidesTheLoad_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("loads");
    QTest::newRow("movement form") << "movimenti" << true;
    QTest::newRow("trimmed") << " movimenti " << true;
    QTest::newRow("another caller") << "anagrafica" << false;
    QTest::newRow("design text") << "lblMemory" << false;
}

void TestJournalListWindows::callerTagDecidesTheLoad() {
    QFETCH(QString, tag);
    QFETCH(bool, loads);
    const auto window = openWindow(true, tag);
    // The rent, row 1.
    doubleClickRow(listOf(window.get()), 1);
    QVERIFY(!window->isVisible());
    if (loads) {
        QCOMPARE(posizione(), QStringLiteral("2"));
        QCOMPARE(frmMovimenti->currentRecord(), JournalArchive::read(archive(), 2));
    } else {
        QCOMPARE(posizione(), QString());
        QCOMPARE(child<QLineEdit>(frmMovimenti, QStringLiteral("txtCausale"))->text(), QString());
    }
}

void TestJournalListWindows::movementFormButtons() {
    // The movement form's search and clock buttons, with the dialogs taken in hand: each a
    // fresh window owned by the movement form, the search tagged.
    QStringList tags;
    DialogSpy dialogs([&](QDialog *dialog) {
        QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(frmMovimenti));
        auto *memory = dialog->findChild<QLabel *>(QStringLiteral("lblMemory"));
        tags << (memory ? memory->text() : QStringLiteral("(none)"));
        dialog->show();
        // The rent in the search, the second quota in the pending list.
        const bool search = dialog->findChild<QWidget *>(QStringLiteral("panAvvio")) != nullptr;
        if (search)
            clickButton(dialog, "btnCerca");
        doubleClickRow(listOf(dialog), search ? 1 : 3);
    });

    frmMovimenti->cmdTrovaClick();
    QCOMPARE(posizione(), QStringLiteral("2"));
    frmMovimenti->cmdScadenzeClick();
    QCOMPARE(posizione(), QStringLiteral("3"));
    QCOMPARE(frmMovimenti->currentRecord(), JournalArchive::read(archive(), 3));

    QCOMPARE(dialogs.classes,
             QStringList({QStringLiteral("TfrmTrovaMovimenti"), QStringLiteral("TfrmSospesiMov")}));
    QCOMPARE(tags, QStringList({QStringLiteral("movimenti"), QStringLiteral("(none)")}));
}

TARVELLO_TEST_MAIN(TestJournalListWindows)
#include "tst_journallistwindows.moc"
