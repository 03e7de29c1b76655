// The journal lists without windows: the movement line, the search's filters on a small
// year archive, and the pending payments around their boundaries.
#include "support/Records.h"
#include "support/TestSupport.h"

#include "common/FixedRecordFile.h"
#include "common/FormatSettings.h"
#include "journal/JournalArchive.h"
#include "journal/JournalSearch.h"
#include "journal/PendingPayments.h"
#include "journal/RigaMovimento.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Builds one stored movement for these tests. The payer is always Rossi Mario and the amount is
// +10,00 or -10,00. Only the entry flag chooses the sign, so an entry and an exit with the same
// dates differ only there. With no arguments it is unsettled, due 31/12/2030, with no warning
// days.
TSchedaMovimento movement(const QString &reason, const QString &dueDate = "31/12/2030",
                          const QString &days = "0", bool settled = false, bool entry = true) {
    return movementRecord(
        {.reason = reason,
         .signedAmount = entry ? QStringLiteral("+10,00") : QStringLiteral("-10,00"),
         .dueDate = dueDate,
         .days = days,
         .settled = settled,
         .payer = QStringLiteral("Rossi Mario")});
}

// Keeps the record numbers in list order, so each comparison checks both which movements were
// found and their order.
QList<int> numbers(const QList<ListLine> &lines) {
    QList<int> out;
    for (const ListLine &line : lines)
        out << line.record;
    return out;
}

// The search fixture: six movements of 2026, numbered 1 to 6.
void writeSearchFixture(const QString &archive) {
    // Movement 1 is the only one with a receipt, a tariff "Ordinaria" and notes. Its payer stays
    // the helper's Rossi Mario, and its memo holds "rata".
    TSchedaMovimento a =
        movement(QStringLiteral("Quota associativa"), QStringLiteral("31/01/2026"));
    a.Data = QStringLiteral("05/01/2026");
    a.Promemoria = QStringLiteral("rata di gennaio");
    a.Tessera = QStringLiteral("T-101");
    a.Ricevuta = QStringLiteral("CRO 778899");
    a.Tariffa = QStringLiteral("Ordinaria");
    a.Note = QStringLiteral("pagato allo sportello");
    // Movement 2 has its reason in capitals and a due date in 2025, though its operation date is
    // in 2026. A due-date filter on "/2025" therefore finds it in the 2026 archive.
    TSchedaMovimento b =
        movement(QStringLiteral("QUOTA ASSOCIATIVA"), QStringLiteral("03/02/2025"));
    b.Data = QStringLiteral("03/02/2026");
    b.Pagatore = QStringLiteral("Bianchi Anna");
    b.Tessera = QStringLiteral("T-102");
    b.Tariffa = QStringLiteral("Ridotta");
    // Movement 3 is the only exit. Its notes hold the accented "Attività", which the lowercase
    // "attività" filter must still find.
    TSchedaMovimento c =
        movement(QStringLiteral("Affitto sala"), QStringLiteral("15/03/2026"), "0", false, false);
    c.Pagatore = QStringLiteral("Circolo");
    c.Beneficiario = QStringLiteral("Comune di Perugia");
    c.Note = QStringLiteral("Attività estiva");
    // The payer carries an accented ò, and Rossi Mario stands only as beneficiary. A payer filter
    // on "rossi" or "mario" therefore passes over movement 4.
    TSchedaMovimento d = movement(QStringLiteral("Rimborso spese"), QStringLiteral("20/03/2026"));
    d.Pagatore = QStringLiteral("Verdi Nicolò");
    d.Beneficiario = QStringLiteral("Rossi Mario");
    // "Mario" opens this payer's name, so "mario" finds it but " mario" with a leading blank does
    // not.
    TSchedaMovimento e = movement(QStringLiteral("Quota"), QStringLiteral("01/03/2026"));
    e.Pagatore = QStringLiteral("Mario Neri");
    e.Promemoria = QStringLiteral("seconda rata");
    // "Rossini" contains "rossi", but the reason is not a quota. It is what makes the two-filter
    // row keep only movement 1.
    TSchedaMovimento f = movement(QStringLiteral("Contributo"), QStringLiteral("12/03/2025"));
    f.Pagatore = QStringLiteral("Rossini");
    // Appended in this order, so the records are numbered 1 to 6 as a to f.
    for (const TSchedaMovimento &record : {a, b, c, d, e, f})
        JournalArchive::append(archive, record);
}

} // namespace
// Lets JournalSearch::Filters be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(JournalSearch::Filters)

class TestJournalLists : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test function, so every row builds its lines under the program's
    // formats.
    void initTestCase() { FormatSettings::applyProgramFormats(); }

    void lineColumns_data();
    void lineColumns();

    void searchFilters_data();
    void searchFilters();
    // An archive that cannot be opened is treated differently here: the search throws, while the
    // pending list only reports itself incomplete.
    void searchArchiveOpening();

    void pendingBoundaries_data();
    void pendingBoundaries();
    void pendingSkipsUnreadableRecords();
    void pendingArchiveOpening();
};

void TestJournalLists::lineColumns_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("dueDate");
    QTest::addColumn<QString>("payer");
    QTest::addColumn<QString>("beneficiary");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("columns"); // the five fields as the line shows them

    // Each short field is padded with blanks up to the width of its column.
    QTest::newRow("short fields padded")
        << "Quota"
        << "31/12/2026"
        << "Rossi"
        << "Circolo"
        << "+12,50" << QStringList{"Quota", "31/12/2026", "Rossi", "Circolo", "+12,50"};
    const QString longReason = QStringLiteral("Contributo straordinario per la festa sociale");
    // The 45-character reason keeps its first 40. The date "1/2/2026" is shown as typed, 8
    // characters padded to 10.
    QTest::newRow("reason cut at 40")
        << longReason << "1/2/2026"
        << ""
        << ""
        << "-7,50" << QStringList{longReason.left(40), "1/2/2026", "", "", "-7,50"};
    // 35 and 31 characters are both cut to 30. The 15-character amount is never cut because it
    // ends the line, so the line is 140 + 15 = 155 long.
    QTest::newRow("payer and beneficiary cut at 30, amount whole")
        << "Affitto"
        << "15/03/2026" << QString(35, QLatin1Char('p')) << QString(31, QLatin1Char('b'))
        << "+12345678901,50"
        << QStringList{"Affitto", "15/03/2026", QString(30, QLatin1Char('p')),
                       QString(30, QLatin1Char('b')), "+12345678901,50"};
    // Tabs, newlines and blanks at either end are dropped before padding. "Città" counts as 5
    // characters.
    QTest::newRow("fields trimmed first")
        << "  Quota\t"
        << " 01/01/2026 "
        << "\nRossi "
        << " Città "
        << " +1,00 " << QStringList{"Quota", "01/01/2026", "Rossi", "Città", "+1,00"};
}

void TestJournalLists::lineColumns() {
    QFETCH(QString, reason);
    QFETCH(QString, dueDate);
    QFETCH(QString, payer);
    QFETCH(QString, beneficiary);
    QFETCH(QString, amount);
    QFETCH(QStringList, columns);

    TSchedaMovimento record = movement(reason, dueDate);
    record.Pagatore = payer;
    record.Beneficiario = beneficiary;
    // The line takes its amount from Totale. Importo is given a different value so that using the
    // wrong field would show.
    record.Totale = amount;
    record.Importo = QStringLiteral("not shown");
    const QString line = RigaMovimento(record);

    // Only valid while text is no longer than width. Every expected column keeps to this because
    // the cut values are given already cut.
    const auto padded = [](const QString &text, int width) {
        return text + QString(width - text.size(), QLatin1Char(' '));
    };
    // The fixed part is 40 + 8 + 10 + 6 + 30 + 5 + 30 + 11 = 140 characters, then the amount
    // follows unpadded.
    QCOMPARE(line.size(), 140 + columns[4].size());
    QCOMPARE(line.mid(0, 40), padded(columns[0], 40));
    QCOMPARE(line.mid(40, 8), QStringLiteral("  Scad. "));
    QCOMPARE(line.mid(48, 10), padded(columns[1], 10));
    QCOMPARE(line.mid(58, 6), QStringLiteral("  Da: "));
    QCOMPARE(line.mid(64, 30), padded(columns[2], 30));
    QCOMPARE(line.mid(94, 5), QStringLiteral("  A: "));
    QCOMPARE(line.mid(99, 30), padded(columns[3], 30));
    QCOMPARE(line.mid(129, 11), QStringLiteral("  Importo: "));
    // The amount starts at character 141.
    QCOMPARE(line.mid(140), columns[4]);

    // Built from the stored bytes, decoding only what it shows, the line is the same.
    QCOMPARE(RigaMovimento(record.encode()), line);
}

void TestJournalLists::searchFilters_data() {
    QTest::addColumn<JournalSearch::Filters>("filters");
    QTest::addColumn<QList<int>>("records");

    using L = QList<int>;
    using F = JournalSearch::Filters;
    using namespace MovementField;
    // With no filter, the search lists all six movements in file order.
    QTest::newRow("no filter lists every movement") << F{} << L{1, 2, 3, 4, 5, 6};
    // "QUOTA" matches movements 1, 2 and 5, whatever the case of the reason.
    QTest::newRow("capitals find any case") << F{{Causale, "QUOTA"}} << L{1, 2, 5};
    // The reason matches in 1, 2 and 5, and the payer "rossi" matches in 1 and 6; only 1 passes
    // both.
    QTest::newRow("two filters must both match")
        << F{{Causale, "quota"}, {Pagatore, "rossi"}} << L{1};
    QTest::newRow("without the blank") << F{{Pagatore, "mario"}} << L{1, 5};
    QTest::newRow("blank before: not at the start") << F{{Pagatore, " mario"}} << L{1};
    // Blanks inside a filter are kept, so "quota " needs a following character. Movement 5's
    // reason "Quota" ends there and is not found.
    QTest::newRow("blank after must follow the word") << F{{Causale, "quota "}} << L{1, 2};
    // Accents are not folded: "nicolo" misses "Nicolò". Case is still folded for accented letters,
    // as the notes row shows.
    QTest::newRow("unaccented does not find accented") << F{{Pagatore, "nicolo"}} << L{};
    QTest::newRow("accented found as typed") << F{{Pagatore, "Nicolò"}} << L{4};
    // A due-date filter matches the date as text. "/2025" finds 03/02/2025 and 12/03/2025.
    QTest::newRow("due dates of a year") << F{{DataSca, "/2025"}} << L{2, 6};
    // "03/" finds 03/02/2025 by its day and 15/03, 20/03, 01/03 and 12/03 by their month. It
    // misses only 31/01/2026.
    QTest::newRow("day or month of a due date") << F{{DataSca, "03/"}} << L{2, 3, 4, 5, 6};
    QTest::newRow("operation date") << F{{Data, "/02/"}} << L{2};
    QTest::newRow("memo") << F{{Promemoria, "RATA"}} << L{1, 5};
    QTest::newRow("card number") << F{{Tessera, "t-10"}} << L{1, 2};
    QTest::newRow("beneficiary") << F{{Beneficiario, "comune"}} << L{3};
    // A filter may match inside a field: "7788" is found in "CRO 778899".
    QTest::newRow("receipt") << F{{Ricevuta, "7788"}} << L{1};
    QTest::newRow("tariff") << F{{Tariffa, "rid"}} << L{2};
    QTest::newRow("notes") << F{{Note, "attività"}} << L{3};
    // Each filled filter must match, so one that matches nothing empties the list.
    QTest::newRow("a filter nothing matches") << F{{Causale, "quota"}, {Note, "xyz"}} << L{};
    // A filter of blanks is an empty filter: it neither counts nor matches.
    QTest::newRow("only a blank lists every movement") << F{{Pagatore, " "}} << L{1, 2, 3, 4, 5, 6};
    QTest::newRow("a blank beside a filled filter")
        << F{{Causale, "affitto"}, {Pagatore, " "}} << L{3};
    // A tab alone counts as blank like a space, so only "comune" filters here.
    QTest::newRow("control characters only")
        << F{{Causale, "\t"}, {Beneficiario, "comune"}} << L{3};
}

void TestJournalLists::searchFilters() {
    QFETCH(JournalSearch::Filters, filters);
    QFETCH(QList<int>, records);

    // Each data row gets a new TempProgramFolder and writes the fixture again, so every row
    // searches the same six movements.
    TempProgramFolder folder;
    const QString archive = JournalArchive::path(QStringLiteral("2026"));
    writeSearchFixture(archive);

    const QList<ListLine> found = JournalSearch::search(archive, filters);
    QCOMPARE(numbers(found), records);
    // Each found line must equal the line built from its stored record. matches() on the stored
    // bytes must also agree, so the search and the single-record test keep the same rule.
    for (const ListLine &line : found) {
        QCOMPARE(line.text, RigaMovimento(JournalArchive::read(archive, line.record)));
        QVERIFY(
            JournalSearch::matches(JournalArchive::read(archive, line.record).encode(), filters));
    }
}

// A missing archive gives an empty result, and the search creates the file with nothing in it.
void TestJournalLists::searchArchiveOpening() {
    TempProgramFolder folder;
    const QString archive = folder.file(QStringLiteral("2027.eur"));
    QVERIFY(JournalSearch::search(archive, {}).isEmpty());
    // The missing archive was created, empty.
    QVERIFY(QFile::exists(archive));
    QCOMPARE(QFileInfo(archive).size(), 0);

    // A directory at the archive's path cannot be read as an archive. The search throws
    // ArchiveError rather than returning an empty list that would look like no matches.
    const QString blocked = folder.file(QStringLiteral("2028.eur"));
    QVERIFY(QDir().mkdir(blocked));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, JournalSearch::search(blocked, {}));
}

// A movement is listed when it is unsettled and its due date, less its warning days, is not after
// today.
void TestJournalLists::pendingBoundaries_data() {
    QTest::addColumn<QString>("dueDate");
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<bool>("listed");

    // Today is 15/03/2026.
    QTest::newRow("due today, no warning") << "15/03/2026"
                                           << "0" << false << true;
    // 16/03 less 0 days is 16/03, after today.
    QTest::newRow("due tomorrow, no warning") << "16/03/2026"
                                              << "0" << false << false;
    QTest::newRow("due tomorrow, one day") << "16/03/2026"
                                           << "1" << false << true;
    // 25/03 less 10 days is 15/03, today, so it is listed; with 9 days it would be 16/03.
    QTest::newRow("in 10 days, 10 days") << "25/03/2026"
                                         << "10" << false << true;
    QTest::newRow("in 10 days, 9 days") << "25/03/2026"
                                        << "9" << false << false;
    QTest::newRow("long past, earlier year") << "01/06/2019"
                                             << "0" << false << true;
    // Single digits are read as 01/04/2026; less 17 days gives 15/03/2026.
    QTest::newRow("single-digit date") << "1/4/2026"
                                       << "17" << false << true;
    // 15/03/2026 to 01/03/2028 is 731 days, leap day included, less 14, which is 717. The warning
    // starts exactly today; with 716 it starts tomorrow.
    QTest::newRow("warning from today, across a leap day") << "01/03/2028"
                                                           << "717" << false << true;
    QTest::newRow("warning from tomorrow, across a leap day") << "01/03/2028"
                                                              << "716" << false << false;
    // A settled movement is never listed, however long past its due date.
    QTest::newRow("settled and past") << "01/01/2026"
                                      << "5" << true << false;
    QTest::newRow("settled, due today") << "15/03/2026"
                                        << "0" << true << false;
}

void TestJournalLists::pendingBoundaries() {
    QFETCH(QString, dueDate);
    QFETCH(QString, days);
    QFETCH(bool, settled);
    QFETCH(bool, listed);

    TempProgramFolder folder;
    const QString archive = JournalArchive::path(QStringLiteral("2026"));
    const QDate today(2026, 3, 15);
    // Record 1 is due in 2099 and is never listed. It sits in the archive so that the tested pair
    // are records 2 and 3 beside an unlisted neighbour.
    JournalArchive::append(archive, movement(QStringLiteral("Lontana"), "31/12/2099", "30"));
    JournalArchive::append(archive,
                           movement(QStringLiteral("Entrata"), dueDate, days, settled, true));
    JournalArchive::append(archive,
                           movement(QStringLiteral("Uscita"), dueDate, days, settled, false));

    // Today is passed in directly, so the result does not depend on the clock.
    const ListSelection selection = PendingPayments::select(archive, today);
    QVERIFY(selection.complete);
    QCOMPARE(selection.skipped, 0);
    // Entries and exits alike.
    QCOMPARE(numbers(selection.lines), (listed ? QList<int>({2, 3}) : QList<int>()));
    for (const ListLine &line : selection.lines)
        QCOMPARE(line.text, RigaMovimento(JournalArchive::read(archive, line.record)));
}

// Records 2 to 7 each have a due date, warning or settled flag that cannot be read. All six are
// left out of the list; the expected count shows five of them as skipped.
void TestJournalLists::pendingSkipsUnreadableRecords() {
    TempProgramFolder folder;
    const QString archive = JournalArchive::path(QStringLiteral("2026"));
    const QDate today(2026, 3, 15);
    TSchedaMovimento foreignFlag = movement(QStringLiteral("Flag strano"), "01/03/2026", "0");
    foreignFlag.Saldato = QStringLiteral("Forse");
    const QList<TSchedaMovimento> records = {
        movement(QStringLiteral("Prima"), "01/03/2026", "0"),
        movement(QStringLiteral("Senza scadenza"), "", "0"),
        movement(QStringLiteral("Data impossibile"), "31/02/2026", "0"),
        movement(QStringLiteral("Preavviso vuoto"), "01/03/2026", ""),
        movement(QStringLiteral("Preavviso strano"), "01/03/2026", "1x"),
        // Read before the settled flag is looked at, so a settled one is skipped too.
        movement(QStringLiteral("Saldata illeggibile"), "1/3/26", "0", true),
        foreignFlag,
        movement(QStringLiteral("Ultima"), "10/03/2026", "0"),
    };
    for (const TSchedaMovimento &record : records)
        JournalArchive::append(archive, record);

    const ListSelection selection = PendingPayments::select(archive, today);
    QVERIFY(selection.complete);
    // Only the first and last records are listed, and they keep their file numbers 1 and 8 despite
    // the records between them.
    QCOMPARE(numbers(selection.lines), QList<int>({1, 8}));
    QCOMPARE(selection.skipped, 5);
    // The second line is built from the eighth record appended, which confirms the numbering
    // above.
    QCOMPARE(selection.lines[1].text, RigaMovimento(records[7]));
}

void TestJournalLists::pendingArchiveOpening() {
    TempProgramFolder folder;
    const QString missing = folder.file(QStringLiteral("2026.eur"));
    // As with the search, a missing archive gives a complete, empty selection and is created with
    // size 0.
    ListSelection selection = PendingPayments::select(missing, QDate(2026, 1, 1));
    QVERIFY(selection.complete);
    QVERIFY(selection.lines.isEmpty());
    QCOMPARE(QFileInfo(missing).size(), 0);

    const QString blocked = folder.file(QStringLiteral("2025.eur"));
    QVERIFY(QDir().mkdir(blocked));
    // Unlike the search, a directory does not throw here. The selection comes back incomplete, so
    // callers can tell an unreadable archive from nothing to pay.
    selection = PendingPayments::select(blocked, QDate(2026, 1, 1));
    QVERIFY(!selection.complete);
    QVERIFY(selection.lines.isEmpty());
}

// The test class is declared in this file, so its moc output is included after it for the Q_OBJECT
// slots.
TARVELLO_TEST_MAIN(TestJournalLists)
#include "tst_journallists.moc"
