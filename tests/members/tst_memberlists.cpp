// The member lists without windows: the list line, the search's filters on a small
// archive, and the due and expired selections around their boundaries.
#include "support/Records.h"
#include "support/TestSupport.h"

#include "common/FormatSettings.h"
#include "members/MemberArchive.h"
#include "members/MemberDueLists.h"
#include "members/MemberSearch.h"
#include "members/RigaElencoRedo.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Unless a test passes its own dates, each member expires on 31/12/2030 with 30 warning days, so
// search fixture members carry dates later than any reference date used for the due lists.
TSchedaSocio member(const QString &name, const QString &fiscalCode = QString(),
                    const QString &expiry = QStringLiteral("31/12/2030"),
                    const QString &days = QStringLiteral("30")) {
    return memberRecord({.name = name, .expiry = expiry, .days = days, .fiscalCode = fiscalCode});
}

// Keeps the record numbers in the order the lines came back, so comparing against an expected list
// also checks the order.
QList<int> numbers(const QList<ListLine> &lines) {
    QList<int> out;
    for (const ListLine &line : lines)
        out << line.record;
    return out;
}

// The search fixture: six members, numbered 1 to 6 in the archive.
void writeSearchFixture() {
    // Appended in the order a to f, so a is record 1 and f is record 6. The names are chosen so
    // that "Rossi" appears in four forms: mixed case, capitals, inside "Rossini", and alone with
    // nothing after it.
    TSchedaSocio a = member(QStringLiteral("Rossi Mario"), QStringLiteral("RSSMRA80A01H501U"));
    a.Tessera = QStringLiteral("A-101");
    a.DataNasc = QStringLiteral("01/01/1980");
    a.Citta = QStringLiteral("Roma");
    a.Note = QStringLiteral("socio fondatore");
    TSchedaSocio b = member(QStringLiteral("ROSSI ANNA"), QStringLiteral("RSSNNA85B41F205X"));
    b.Tessera = QStringLiteral("A-102");
    b.DataNasc = QStringLiteral("1/2/1985");
    b.Citta = QStringLiteral("Reggio Emilia");
    TSchedaSocio c = member(QStringLiteral("Nicolò Verdi"));
    c.DataNasc = QStringLiteral("12/05/1980");
    c.Citta = QStringLiteral("Milano");
    c.Incarico = QStringLiteral("Tesoriere");
    // The birth date uses dashes, so a text filter on "/1980" misses this member even though the
    // year matches.
    TSchedaSocio d = member(QStringLiteral("Mario Bianchi"));
    d.DataNasc = QStringLiteral("12-05-1980");
    d.Citta = QStringLiteral("San Marino");
    d.Qualifiche = QStringLiteral("Istruttore");
    TSchedaSocio e = member(QStringLiteral("Rossini Gioacchino"));
    e.PartitaIva = QStringLiteral("01234567890");
    e.Citta = QStringLiteral("Pesaro");
    e.LuogoNasc = QStringLiteral("Pesaro");
    TSchedaSocio f = member(QStringLiteral("Rossi"));
    f.Citta = QStringLiteral("Roma");
    for (const TSchedaSocio &socio : {a, b, c, d, e, f})
        MemberArchive::append(socio);
}

} // namespace
// QTest::addColumn only takes registered metatypes; without this the Filters column in
// searchFilters_data would not compile.
Q_DECLARE_METATYPE(MemberSearch::Filters)

class TestMemberLists : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test function, so every row is built and checked under the same
    // program format settings.
    void initTestCase() { FormatSettings::applyProgramFormats(); }

    void lineColumns_data();
    void lineColumns();

    void searchFilters_data();
    void searchFilters();
    void searchNeedsNoArchive();
    void searchReportsAnArchiveItCannotOpen();

    void dueAndExpired_data();
    void dueAndExpired();
    void unreadableRecordsAreSkipped();
    void dueListsWithoutArchive();
};

void TestMemberLists::lineColumns_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fiscalCode");
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("columns"); // the five fields as the line shows them

    QTest::newRow("short fields padded")
        << "Rossi Mario"
        << "RSSMRA80A01H501U"
        << "31/12/2024"
        << "06 1234567"
        << "nessuna"
        << QStringList{"Rossi Mario", "RSSMRA80A01H501U", "31/12/2024", "06 1234567", "nessuna"};
    // The expected column is the first 30 characters of the name, cut mid-word; the rest of the
    // name is dropped, not moved into the next column.
    QTest::newRow("name of 35 cut at 30")
        << "Abcdefghij Klmnopqrst Uvwxyzabcd Efghi"
        << "X"
        << "1/2/2024"
        << ""
        << "" << QStringList{"Abcdefghij Klmnopqrst Uvwxyzab", "X", "1/2/2024", "", ""};
    // The telephone column is 15 wide, so the text stops right after "+39 333 1234567". The notes
    // are the last column, have no width, and keep all 120 characters.
    QTest::newRow("long telephone cut, long notes kept")
        << "Neri"
        << ""
        << ""
        << "+39 333 1234567 ufficio" << QString(120, QLatin1Char('n'))
        << QStringList{"Neri", "", "", "+39 333 1234567", QString(120, QLatin1Char('n'))};
    // Each field is trimmed before it is cut or padded; for example "\n01/01/2020" becomes the
    // bare 10-character date that fills its column exactly.
    QTest::newRow("fields trimmed first")
        << "  Bianchi\t"
        << " BNCLRA "
        << "\n01/01/2020"
        << " 02 "
        << "  note  " << QStringList{"Bianchi", "BNCLRA", "01/01/2020", "02", "note"};
}

void TestMemberLists::lineColumns() {
    QFETCH(QString, name);
    QFETCH(QString, fiscalCode);
    QFETCH(QString, expiry);
    QFETCH(QString, phone);
    QFETCH(QString, notes);
    QFETCH(QStringList, columns);

    TSchedaSocio socio;
    socio.CognomeNome = name;
    socio.CodFisc = fiscalCode;
    socio.DataSca = expiry;
    socio.Recapito = phone;
    socio.Note = notes;
    // The card number is set to text that must not appear; the length check below would fail if it
    // slipped into the line.
    socio.Tessera = QStringLiteral("not shown");
    const QString line = RigaElencoRedo(socio);

    // Builds the expected column by padding it with spaces to its fixed width, for example "02"
    // becomes "02" plus 13 spaces in the 15-wide telephone column.
    const auto padded = [](const QString &text, int width) {
        return text + QString(width - text.size(), QLatin1Char(' '));
    };
    // The fixed part is 30+7+16+8+10+7+15+7 = 100 characters, then the notes follow unpadded. With
    // "nessuna" the line is 107 long.
    QCOMPARE(line.size(), 100 + columns[4].size());
    QCOMPARE(line.mid(0, 30), padded(columns[0], 30));
    QCOMPARE(line.mid(30, 7), QStringLiteral("  C.F. "));
    QCOMPARE(line.mid(37, 16), padded(columns[1], 16));
    QCOMPARE(line.mid(53, 8), QStringLiteral("  Scad. "));
    QCOMPARE(line.mid(61, 10), padded(columns[2], 10));
    QCOMPARE(line.mid(71, 7), QStringLiteral("  Tel. "));
    QCOMPARE(line.mid(78, 15), padded(columns[3], 15));
    QCOMPARE(line.mid(93, 7), QStringLiteral(" Note: "));
    QCOMPARE(line.mid(100), columns[4]);

    // Built from the stored bytes, decoding only what it shows, the line is the same.
    QCOMPARE(RigaElencoRedo(socio.encode()), line);
}

void TestMemberLists::searchFilters_data() {
    QTest::addColumn<MemberSearch::Filters>("filters");
    QTest::addColumn<QList<int>>("records");

    using L = QList<int>;
    using F = MemberSearch::Filters;
    using namespace MemberField;
    QTest::newRow("no filter lists everybody") << F{} << L{1, 2, 3, 4, 5, 6};
    QTest::newRow("capitals find any case") << F{{CognomeNome, "ROSSI"}} << L{1, 2, 5, 6};
    QTest::newRow("two filters must both match")
        << F{{CognomeNome, "rossi"}, {Citta, "roma"}} << L{1, 6};
    // Matching ignores case but not accents: "nicolo" does not find "Nicolò Verdi", while the
    // accented form in the next row does.
    QTest::newRow("unaccented does not find accented") << F{{CognomeNome, "nicolo"}} << L{};
    QTest::newRow("accented found as typed") << F{{CognomeNome, "Nicolò"}} << L{3};
    // The leading blank has to match a real blank, so "Rossi Mario" matches but "Mario Bianchi",
    // where Mario starts the field, does not.
    QTest::newRow("blank before: not at the start") << F{{CognomeNome, " mario"}} << L{1};
    // Matches "Rossi Mario" and "ROSSI ANNA" but not "Rossini Gioacchino", where an "n" follows,
    // nor the bare "Rossi", where nothing follows.
    QTest::newRow("blank after must follow the word") << F{{CognomeNome, "rossi "}} << L{1, 2};
    // Dates are matched as stored text: records 1 and 3 end in "/1980", record 2 is 1985, and
    // record 4's dashed date has no slash.
    QTest::newRow("birth year as text") << F{{DataNasc, "/1980"}} << L{1, 3};
    QTest::newRow("card number") << F{{Tessera, "a-10"}} << L{1, 2};
    QTest::newRow("place of birth") << F{{LuogoNasc, "pesaro"}} << L{5};
    QTest::newRow("fiscal code") << F{{CodFisc, "rssnna"}} << L{2};
    QTest::newRow("VAT number") << F{{PartitaIva, "4567"}} << L{5};
    QTest::newRow("qualifications") << F{{Qualifiche, "istrut"}} << L{4};
    QTest::newRow("office held") << F{{Incarico, "tesor"}} << L{3};
    QTest::newRow("notes") << F{{Note, "FONDATORE"}} << L{1};
    QTest::newRow("a filter nobody matches") << F{{CognomeNome, "rossi"}, {Note, "xyz"}} << L{};
    // A filter of blanks is an empty filter: it neither counts nor matches.
    QTest::newRow("only a blank lists everybody") << F{{Citta, " "}} << L{1, 2, 3, 4, 5, 6};
    QTest::newRow("a blank beside a filled filter")
        << F{{CognomeNome, "bianchi"}, {Citta, " "}} << L{4};
    // No member has "verdi" in the notes (it is only in record 3's name), so this row comes back
    // empty because of the note filter.
    QTest::newRow("control characters only") << F{{CognomeNome, "\t"}, {Note, "verdi"}} << L{};
}

void TestMemberLists::searchFilters() {
    QFETCH(MemberSearch::Filters, filters);
    QFETCH(QList<int>, records);

    // Each row gets a fresh folder, so the six fixture members are the only records and keep the
    // numbers 1 to 6.
    TempProgramFolder folder;
    writeSearchFixture();

    const QList<ListLine> found = MemberSearch::search(filters);
    QCOMPARE(numbers(found), records);
    // Each result carries its display line, and it must equal the line rebuilt from the stored
    // record with that number.
    for (const ListLine &line : found)
        QCOMPARE(line.text, RigaElencoRedo(MemberArchive::read(line.record)));
}

void TestMemberLists::searchNeedsNoArchive() {
    TempProgramFolder folder;
    QVERIFY(MemberSearch::search({}).isEmpty());
    // The missing archive was created, empty.
    QCOMPARE(QFileInfo(folder.file(QStringLiteral("Redo.pro"))).size(), 0);
}

void TestMemberLists::searchReportsAnArchiveItCannotOpen() {
    TempProgramFolder folder;
    // A directory under the archive's name keeps the file from being opened. Search must throw
    // ArchiveError here, not return an empty list.
    QVERIFY(QDir().mkdir(folder.file(QStringLiteral("Redo.pro"))));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, MemberSearch::search({}));
}

void TestMemberLists::dueAndExpired_data() {
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("due");
    QTest::addColumn<bool>("expired");

    // The warning starts the given number of days before expiry: 31/12/2014 minus 30 days is
    // 01/12/2014, so 30/11 is still outside.
    QTest::newRow("day before the warning") << "31/12/2014"
                                            << "30" << QDate(2014, 11, 30) << false << false;
    QTest::newRow("first day of the warning") << "31/12/2014"
                                              << "30" << QDate(2014, 12, 1) << true << false;
    // On the expiry day a member is due but not yet expired. Expired starts on the following day.
    QTest::newRow("expiry day") << "31/12/2014"
                                << "30" << QDate(2014, 12, 31) << true << false;
    QTest::newRow("day after expiry") << "31/12/2014"
                                      << "30" << QDate(2015, 1, 1) << true << true;
    // The count crosses the leap day: 01/03/2016 minus one day is 29/02/2016.
    QTest::newRow("leap day warning") << "01/03/2016"
                                      << "1" << QDate(2016, 2, 29) << true << false;
    QTest::newRow("day before leap day") << "01/03/2016"
                                         << "1" << QDate(2016, 2, 28) << false << false;
    QTest::newRow("today, no warning") << "15/03/2024"
                                       << "0" << QDate(2024, 3, 15) << true << false;
    // Once a member has expired, they appear in both lists, whatever the warning length.
    QTest::newRow("yesterday, long warning") << "14/03/2024"
                                             << "999" << QDate(2024, 3, 15) << true << true;
    QTest::newRow("years ago") << "01/01/2001"
                               << "5" << QDate(2024, 3, 15) << true << true;
    // Single-digit day and month are read as a date: 1/4/2024 minus 17 days is 15/03/2024, today,
    // so the member is due.
    QTest::newRow("single-digit date") << "1/4/2024"
                                       << "17" << QDate(2024, 3, 15) << true << false;
}

void TestMemberLists::dueAndExpired() {
    QFETCH(QString, expiry);
    QFETCH(QString, days);
    QFETCH(QDate, today);
    QFETCH(bool, due);
    QFETCH(bool, expired);

    TempProgramFolder folder;
    // Record 1 never falls due in these rows, so the checks show the selection picks record 2
    // alone and not every record.
    MemberArchive::append(member(QStringLiteral("Sempre Valido"), {}, "31/12/2099", "30"));
    MemberArchive::append(member(QStringLiteral("Socio In Prova"), {}, expiry, days));

    const auto listed = [&](MemberDueLists::Kind kind) {
        const MemberDueLists::Selection selection = MemberDueLists::select(kind, today);
        // QVERIFY and QCOMPARE return from the function they are in. This void lambda gives them a
        // place to return from, because the outer lambda returns a list. A failure is still
        // recorded.
        [&] {
            QVERIFY(selection.complete);
            QCOMPARE(selection.skipped, 0);
        }();
        return numbers(selection.lines);
    };
    QCOMPARE(listed(MemberDueLists::Kind::Due), due ? QList<int>{2} : QList<int>{});
    QCOMPARE(listed(MemberDueLists::Kind::Expired), expired ? QList<int>{2} : QList<int>{});
}

// Records 2, 3 and 4 carry an empty warning, an impossible date and a non-numeric warning. Records
// 1 and 5 are well formed and already past expiry on 15/03/2024.
void TestMemberLists::unreadableRecordsAreSkipped() {
    TempProgramFolder folder;
    const QDate today(2024, 3, 15);
    MemberArchive::append(member(QStringLiteral("Primo"), {}, "01/01/2024", "10"));
    MemberArchive::append(member(QStringLiteral("Senza Preavviso"), {}, "01/01/2024", ""));
    MemberArchive::append(member(QStringLiteral("Data Impossibile"), {}, "31/02/2024", "10"));
    MemberArchive::append(member(QStringLiteral("Preavviso Strano"), {}, "01/01/2024", "1x"));
    MemberArchive::append(member(QStringLiteral("Ultimo"), {}, "02/01/2024", "0"));

    const MemberDueLists::Selection due = MemberDueLists::select(MemberDueLists::Kind::Due, today);
    QVERIFY(due.complete);
    QCOMPARE(numbers(due.lines), QList<int>({1, 5}));
    // The skipped count covers exactly the three malformed records. They are left out of the list
    // and do not stop the selection from completing.
    QCOMPARE(due.skipped, 3);
    // Skipped records do not renumber the rest: the second line still belongs to record 5.
    QCOMPARE(due.lines[1].text, RigaElencoRedo(MemberArchive::read(5)));

    // The expired list does not read the warning days.
    const MemberDueLists::Selection expired =
        MemberDueLists::select(MemberDueLists::Kind::Expired, today);
    QVERIFY(expired.complete);
    QCOMPARE(numbers(expired.lines), QList<int>({1, 2, 4, 5}));
    // Only the impossible date is skipped here, so records 2 and 4, whose warnings are bad, are
    // listed as expired.
    QCOMPARE(expired.skipped, 1);
}

void TestMemberLists::dueListsWithoutArchive() {
    {
        TempProgramFolder folder;
        const auto selection = MemberDueLists::select(MemberDueLists::Kind::Due, QDate(2024, 1, 1));
        QVERIFY(selection.complete);
        QVERIFY(selection.lines.isEmpty());
        // As with search, a missing archive is created. The selection is complete and empty.
        QVERIFY(QFile::exists(folder.file(QStringLiteral("Redo.pro"))));
    }
    TempProgramFolder folder;
    QVERIFY(QDir().mkdir(folder.file(QStringLiteral("Redo.pro"))));
    const auto selection = MemberDueLists::select(MemberDueLists::Kind::Expired, QDate(2024, 1, 1));
    // Where search throws, an archive that cannot be opened makes the selection incomplete and
    // empty.
    QVERIFY(!selection.complete);
    QVERIFY(selection.lines.isEmpty());
}

TARVELLO_TEST_MAIN(TestMemberLists)
#include "tst_memberlists.moc"
