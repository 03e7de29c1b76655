// The list windows' plain machinery: find-next, the order of the rows, the count text and
// the conversions the lists read dates and day counts with.
#include "common/ByteFilters.h"
#include "common/CercaSuccessivo.h"
#include "common/Conversions.h"
#include "common/Cp1252.h"
#include "common/FieldScan.h"
#include "common/FormatSettings.h"
#include "common/ListLines.h"
#include "common/ListLinesModel.h"
#include "common/TextHelpers.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// Qt Test runs each private slot as a test in declaration order, and a slot ending in _data fills
// the table that the slot of the same name without the suffix reads with QFETCH, once per row.
class TestListMachinery : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any other slot, so every test below sees the same format settings whatever
    // machine runs it.
    void initTestCase() { FormatSettings::applyProgramFormats(); }

    void findNext_data();
    void findNext();
    void findNextWalksEveryMatchInTurn();
    void findOnEmptyListKeepsLastKey();
    void lastKeysAreKeptPerKind();

    void sortFoldsAZAndKeepsEqualRowsInOrder();
    void sortOrderOfHardCases_data();
    void sortOrderOfHardCases();
    void linesFromRecordBytes();
    void byteFiltersMatchAsTheTexts_data();
    void byteFiltersMatchAsTheTexts();
    void linesModelMakesTextsOnDemand();
    void countText();

    void strToDateCases_data();
    void strToDateCases();
    void strToIntCases_data();
    void strToIntCases();
    void fieldScanReadsAsTheConversions();
};

namespace {
// Shared rows for the find-next tests. Rows 1 and 3 differ only in the case of A-Z, row 2 holds a
// lower-case accented letter and row 4 an accented capital, which lets the cases separate plain
// A-Z folding from any wider folding.
const QStringList Rows = {
    QStringLiteral("Alfa Bianchi"),   // 0
    QStringLiteral("Beta uno"),       // 1
    QStringLiteral("città di Gamma"), // 2
    QStringLiteral("BETA due"),       // 3
    QStringLiteral("Delta È"),        // 4
};

// Adapts a QStringList to the row count and row accessor form CercaSuccessivo takes. The lambda
// returns a view into the list, so the list must outlive the call. lastKey goes by reference so
// the call updates it just as a window's kept key is updated.
FindResult find(const QStringList &rows, qsizetype selected, const QString &key, QString &lastKey) {
    return CercaSuccessivo(
        rows.size(), [&rows](qsizetype row) { return QStringView(rows[row]); }, selected, key,
        lastKey);
}
} // namespace

void TestListMachinery::findNext_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("lastKey");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("found");

    // The key differs from the kept one, so the search ignores the selection and starts at row 0:
    // row 0 lacks "beta" and row 1 "Beta uno" matches.
    QTest::newRow("new key starts at the top") << 3 << ""
                                               << "beta" << 1 << true;
    QTest::newRow("new key tests the first row first") << 2 << "x"
                                                       << "alfa" << 0 << true;
    // Same key as last time: the search starts after row 1, skips row 2 and stops on row 3 "BETA
    // due", which matches once A-Z is folded.
    QTest::newRow("same key continues after the selection") << 1 << "beta"
                                                            << "beta" << 3 << true;
    // From row 3 the search tests row 4, wraps to row 0 and stops on row 1.
    QTest::newRow("same key wraps to the top") << 3 << "beta"
                                               << "beta" << 1 << true;
    QTest::newRow("continues after a row chosen by hand") << 0 << "beta"
                                                          << "beta" << 1 << true;
    QTest::newRow("one match stays selected") << 2 << "gamma"
                                              << "gamma" << 2 << true;
    QTest::newRow("A-Z case is the same key") << 1 << "beta"
                                              << "BeTa" << 3 << true;
    // "beta " is not equal to the kept "beta", so the search restarts at the top; "Beta uno" holds
    // "beta " and is found at row 1.
    QTest::newRow("trailing blank is a new key") << 3 << "beta"
                                                 << "beta " << 1 << true;
    // "BETA due" ends right after "due", so the blank in the key finds nothing; with no selection,
    // row 0 is selected and found stays false.
    QTest::newRow("trailing blank must be found") << -1 << ""
                                                  << "due " << 0 << false;
    QTest::newRow("not found keeps the selection") << 2 << ""
                                                   << "omega" << 2 << false;
    QTest::newRow("not found selects the first row") << -1 << ""
                                                     << "omega" << 0 << false;
    // An empty key matches nothing and leaves the selection on row 4.
    QTest::newRow("empty key finds nothing") << 4 << ""
                                             << "" << 4 << false;
    // À is not folded to à, so "città di Gamma" does not match; no selection becomes row 0.
    QTest::newRow("accented capital not folded") << -1 << ""
                                                 << "CITTÀ" << 0 << false;
    QTest::newRow("accented lower case found as is") << -1 << ""
                                                     << "città" << 2 << true;
    QTest::newRow("È is not è") << -1 << ""
                                << "delta è" << 0 << false;
    // The journal report keeps its key between windows: a new window has no selection, the
    // first row becomes selected and is examined last.
    QTest::newRow("kept key, no selection") << -1 << "alfa"
                                            << "alfa" << 0 << true;
    // With no selection and an equal kept key, row 0 counts as selected and is tested last, so
    // "Beta uno", the first later row holding an "a", wins.
    QTest::newRow("kept key finds later rows first") << -1 << "a"
                                                     << "a" << 1 << true;
}

void TestListMachinery::findNext() {
    QFETCH(int, selected);
    QFETCH(QString, lastKey);
    QFETCH(QString, key);
    QFETCH(int, expected);
    QFETCH(bool, found);

    // Rows is never empty, so every case must report the search as applicable.
    const FindResult result = find(Rows, selected, key, lastKey);
    QVERIFY(result.applicable);
    QCOMPARE(result.selected, expected);
    QCOMPARE(result.found, found);
}

void TestListMachinery::findNextWalksEveryMatchInTurn() {
    // "be" occurs in rows 1 and 3 only ("Alfa Bianchi" holds "bi", not "be").
    QString lastKey;
    qsizetype selected = -1;
    QList<qsizetype> visited;
    for (int click = 0; click < 5; ++click) {
        // Each click feeds the previous result back in as the selection. Click 1 is a new key
        // (lastKey is empty) and finds row 1, click 2 continues to row 3, and click 3 wraps past
        // rows 4 and 0 back to row 1.
        selected = find(Rows, selected, QStringLiteral("Be"), lastKey).selected;
        visited << selected;
    }
    QCOMPARE(visited, QList<qsizetype>({1, 3, 1, 3, 1}));
    // The key is kept with A-Z lower-cased and every other character as typed.
    QCOMPARE(lastKey, QStringLiteral("be"));
    // The result is not used; only the kept key is checked. The blank and À stay as typed, while
    // "CITT" is lower-cased.
    find(Rows, selected, QStringLiteral("CITTÀ "), lastKey);
    QCOMPARE(lastKey, QStringLiteral("cittÀ "));
}

void TestListMachinery::findOnEmptyListKeepsLastKey() {
    QString lastKey = QStringLiteral("prima");
    // With zero rows the search is not applicable and must not overwrite the kept key. The windows
    // test below relies on the same rule: a key that did not apply is not kept.
    const FindResult result = find({}, -1, QStringLiteral("dopo"), lastKey);
    QVERIFY(!result.applicable);
    QCOMPARE(lastKey, QStringLiteral("prima"));
}

// FindKeys::last returns an assignable reference that keeps its value between calls. Each ListKind
// has its own slot: setting two kinds leaves a third empty, and clearing one leaves the others as
// they were.
void TestListMachinery::lastKeysAreKeptPerKind() {
    FindKeys::last(ListKind::Sospesi) = QStringLiteral("rossi");
    FindKeys::last(ListKind::Ziziduze) = QStringLiteral("quota");
    QCOMPARE(FindKeys::last(ListKind::Scadute), QString());
    FindKeys::clear(ListKind::Sospesi);
    QCOMPARE(FindKeys::last(ListKind::Sospesi), QString());
    QCOMPARE(FindKeys::last(ListKind::Ziziduze), QStringLiteral("quota"));
    // Cleared because the slot outlives this test and would otherwise carry a key into later
    // tests.
    FindKeys::clear(ListKind::Ziziduze);
}

void TestListMachinery::sortFoldsAZAndKeepsEqualRowsInOrder() {
    LineList lines = {
        {QStringLiteral("rossi mario"), 1}, {QStringLiteral("Bianchi"), 2},
        {QStringLiteral("ROSSI MARIO"), 3}, {QStringLiteral("Àlberto"), 4},
        {QStringLiteral("rossi mario"), 5}, {QStringLiteral("bianchi"), 6},
        {QStringLiteral(" Zeta"), 7},       {QStringLiteral("Rossi Maria"), 8},
    };
    // Expected order, traced: " Zeta" (7) leads because of its blank. "Bianchi" (2) and "bianchi"
    // (6) tie when folded and keep file order. "Rossi Maria" (8) precedes "rossi mario" because a
    // < o. The three "rossi mario" rows keep file order 1, 3, 5. "Àlberto" (4) comes last.
    lines.sort();
    QList<int> order;
    for (const ListLine &line : lines)
        order << line.record;
    // A blank sorts before letters and an accented capital after z; rows that differ only
    // in the case of A-Z keep their file order.
    QCOMPARE(order, QList<int>({7, 2, 6, 8, 1, 3, 5, 4}));
}

void TestListMachinery::sortOrderOfHardCases_data() {
    QTest::addColumn<QStringList>("texts");

    const QString prefix = QStringLiteral("Rossi Maria Grazia      C.F. RSSMRA80A01H501U");
    // '[', '_' and '`' lie between Z and a in ASCII, and '@' just below A, so folding A-Z to lower
    // case moves a letter from one side of these characters to the other.
    QTest::newRow("letters beside the characters between Z and a")
        << QStringList{"a_", "AZ", "a[", "A`", "az", "A{", "a@"};
    // A line must sort before every longer line that starts with it, including ones extended by a
    // blank, a tab or a control character, and the empty line sorts before all.
    QTest::newRow("a line before the longer lines it begins")
        << QStringList{"abc", "ab", "abc ", "ab\t", "", "AB", "abc\u0001"};
    // The expected order comes from compareAZ on the QStrings, so a sort that ordered these
    // characters by some byte form of them would fail wherever that order differs from the
    // characters' own.
    QTest::newRow("the euro and the other high bytes by their characters")
        << QStringList{"\u20AC", "\u00FF", "\u0152", "\u0178", "\u0161", "\u0081",
                       "\u00A0", "~",      "\u0153", "\u2122", "\u017D", "\u00E0"};
    QTest::newRow("accented capitals are not folded")
        << QStringList{"\u00C0lberto", "\u00E0lberto", "Alberto", "alberto", "Berto", "\u00C8"};
    // The first 47 or so characters tie, so the order is decided late, by a date digit, by a
    // trailing blank or by length. Entries 2 and 4 are identical and must keep their relative
    // order.
    QTest::newRow("long shared prefixes") << QStringList{prefix + "  Scad. 01/02/2026",
                                                         prefix + "  Scad. 01/01/2026",
                                                         prefix.toLower() + "  scad. 01/01/2026",
                                                         prefix + "  Scad. 01/01/2026",
                                                         prefix.left(16),
                                                         prefix.left(17),
                                                         prefix.left(15) + "Z",
                                                         prefix.left(16).toUpper() + "a",
                                                         prefix + "  Scad. 01/01/2026 "};
    // Enough lines, and a run tying on its first bytes long enough, for a list's halves to
    // be sorted apart and merged, as a whole archive's lines are.
    QStringList many;
    // A fixed seed gives the same 70000 lines on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    const QStringList starts = {prefix, prefix.toLower(), prefix.left(30), "Bianchi Anna", ""};
    // About 8 lines in 10 start with the full prefix, the rest with any of the five starts, the
    // empty one included. The number 0 to 499 appended after it leaves many exact ties, which only
    // a stable sort keeps in input order.
    for (int i = 0; i < 70000; ++i)
        many << starts[random.bounded(10) < 8 ? 0 : random.bounded(starts.size())] +
                    QString::number(random.bounded(500));
    QTest::newRow("a whole archive's lines") << many;
}

void TestListMachinery::sortOrderOfHardCases() {
    QFETCH(QStringList, texts);
    // The lists' order written plainly: a stable sort by the A-Z folded comparison.
    QList<int> expected;
    // Records are numbered from 1, so record r's text is texts[r - 1].
    for (int i = 0; i < texts.size(); ++i)
        expected << i + 1;
    std::stable_sort(expected.begin(), expected.end(),
                     [&texts](int a, int b) { return compareAZ(texts[a - 1], texts[b - 1]) < 0; });

    LineList lines;
    for (int i = 0; i < texts.size(); ++i)
        lines.append({texts[i], i + 1});
    lines.sort();
    QList<int> order;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        order << lines.record(i);
        // The text must travel with its record number through the sort, not just end up in the
        // right position.
        QCOMPARE(lines.text(i), texts[lines.record(i) - 1]);
    }
    QCOMPARE(order, expected);
}

void TestListMachinery::linesFromRecordBytes() {
    // A record of one field of width 10 at offset 2, with blanks, a control character and a
    // length byte beyond the width.
    QByteArray record(16, 'x');
    // The byte at the field's offset is taken as the text length, and the text follows it; here
    // that is byte 2 for the length and bytes 3 to 12 for the text.
    const FieldSpec field{2, 10};
    record[2] = 4;
    record.replace(3, 4, "\t Ab");
    // The length byte 4 covers "\t Ab"; both the tab and the blank are trimmed off the front,
    // leaving "Ab".
    QCOMPARE(ListLines::trimmedField(record, field), QByteArrayView("Ab"));

    QByteArray out = "before|";
    {
        ListLines::LineWriter line(out);
        // A column pads the trimmed text with blanks to the given width: "Ab" becomes "Ab   ".
        line.column(record, field, 5);
        line.text("|");
        line.trimmed(record, field);
        // line() covers only what this writer added, not the "before|" already in out.
        QCOMPARE(line.line(), QByteArrayView("Ab   |Ab"));
    }
    QCOMPARE(out, QByteArray("before|Ab   |Ab"));

    // 200 is more than the width 10, so only the 10 text bytes "\t Abxxxxxx" are read. Trimmed,
    // that leaves "Abxxxxxx" (8 characters), written as is at width 8 and with 4 blanks at width
    // 12.
    record[2] = char(200);
    {
        ListLines::LineWriter wide(out);
        wide.column(record, field, 8);
        wide.column(record, field, 12);
    }
    QCOMPARE(out, QByteArray("before|Ab   |AbAbxxxxxxAbxxxxxx    "));
    // The field needs bytes up to index 12, and a 12-byte record stops at index 11, so reading it
    // throws std::out_of_range.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ListLines::trimmedField(record.left(12), field));
}

void TestListMachinery::byteFiltersMatchAsTheTexts_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("matches");

    QTest::newRow("A-Z folded both ways") << "Rossi MARIO"
                                          << "mArIo" << true;
    QTest::newRow("accented capital not folded") << "CAFF\u00C8"
                                                 << "caff\u00E8" << false;
    QTest::newRow("euro sign") << "quota 25 \u20AC"
                               << "5 \u20AC" << true;
    // The stored field begins with "R", with no blank before it, so a key that starts with a blank
    // cannot match there.
    QTest::newRow("blank before the word at the start") << "Rossi"
                                                        << " rossi" << false;
    // The key must not be taken as the '?' that stands in for a character the code page lacks;
    // otherwise it would match the stored '?'.
    QTest::newRow("a character the code page lacks never matches its '?'") << "a?b"
                                                                           << "\u0142" << false;
    QTest::newRow("key longer than the field") << "ab"
                                               << "abc" << false;
    QTest::newRow("key at the very end") << "via Roma"
                                         << "ROMA" << true;
}

void TestListMachinery::byteFiltersMatchAsTheTexts() {
    QFETCH(QString, stored);
    QFETCH(QString, key);
    QFETCH(bool, matches);
    // The stored text goes through writeField into a zeroed 40-byte record at offset 3 with width
    // 20. Both matchers then read that same record, and each must return the expected answer, so
    // the byte path agrees with the text path.
    QByteArray record(40, '\0');
    const FieldSpec field{3, 20};
    RecordCodec::writeField(record, field, stored);
    const QList<FieldFilters::Filter> filters{{field, key}};
    QCOMPARE(FieldFilters::matchesAll(record, filters), matches);
    QCOMPARE(ByteFilters::matchesAll(record, ByteFilters::prepare(filters)), matches);
}

void TestListMachinery::linesModelMakesTextsOnDemand() {
    ListLinesModel model;
    // The tester checks the model's consistency after every change and turns a breach into a
    // QtTest failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // One reset replaces all rows and emits exactly one modelReset; the euro sign and è come back
    // unchanged as display text.
    model.reset({{QStringLiteral("Caff\u00E8 \u20AC 3"), 7}, {QStringLiteral("Bianchi"), 2}});
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("Caff\u00E8 \u20AC 3"));
    QCOMPARE(model.data(model.index(1)).toString(), QStringLiteral("Bianchi"));
    QCOMPARE(model.lines().record(0), 7);
    // Until setRowSize is called, rows report no size hint.
    QVERIFY(!model.data(model.index(0), Qt::SizeHintRole).isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Setting the row size emits a single dataChanged, and from then on every row reports that
    // size.
    model.setRowSize(QSize(1600, 16));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.data(model.index(1), Qt::SizeHintRole).toSize(), QSize(1600, 16));

    model.reset({});
    QCOMPARE(model.rowCount(), 0);
    // After resetting to no rows, index(0) is invalid and so is its data.
    QVERIFY(!model.data(model.index(0)).isValid());
}

void TestListMachinery::countText() {
    // The text has no singular form (1 gives "1 schede") and no thousands separator (12345 stays
    // 12345).
    QCOMPARE(ListLines::countText(0), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    QCOMPARE(ListLines::countText(1), QStringLiteral("Il presente riepilogo contiene 1 schede."));
    QCOMPARE(ListLines::countText(12345),
             QStringLiteral("Il presente riepilogo contiene 12345 schede."));
}

void TestListMachinery::strToDateCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // Day and month take one or two digits and the year four. The date must exist on the calendar:
    // 29/02 is accepted in 2016 but not in 2015. A leading blank, dashes or an empty text give no
    // value, and an invalid QDate here stands for no value.
    QTest::newRow("calendar date") << "31/12/2014" << QDate(2014, 12, 31);
    QTest::newRow("leap day") << "29/02/2016" << QDate(2016, 2, 29);
    QTest::newRow("single digits") << "1/3/2016" << QDate(2016, 3, 1);
    QTest::newRow("no leap day") << "29/02/2015" << QDate();
    QTest::newRow("31 February") << "31/02/2014" << QDate();
    QTest::newRow("blank before") << " 01/02/2014" << QDate();
    QTest::newRow("two-digit year") << "01/02/14" << QDate();
    QTest::newRow("dashes") << "01-02-2014" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestListMachinery::strToDateCases() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const auto converted = Conversions::strToDate(text);
    // The value is compared only when one was returned.
    QCOMPARE(converted.has_value(), date.isValid());
    if (converted)
        QCOMPARE(*converted, date);
}

void TestListMachinery::strToIntCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "30" << true << 30;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("signs") << "-5" << true << -5;
    QTest::newRow("plus") << "+5" << true << 5;
    // A leading blank is accepted and a trailing one is not. Values outside int fail, while int's
    // minimum itself converts. The value column is ignored when ok is false.
    QTest::newRow("leading blank") << " 5" << true << 5;
    QTest::newRow("trailing blank") << "5 " << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("lone sign") << "-" << false << 0;
    QTest::newRow("letters") << "3a" << false << 0;
    QTest::newRow("too large") << "99999999999" << false << 0;
    QTest::newRow("int minimum") << "-2147483648" << true << std::numeric_limits<int>::min();
}

void TestListMachinery::strToIntCases() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const auto converted = Conversions::strToInt(text);
    QCOMPARE(converted.has_value(), ok);
    if (converted)
        QCOMPARE(*converted, value);
}

void TestListMachinery::fieldScanReadsAsTheConversions() {
    const FieldSpec field{1, 12};
    // Builds a 16-byte record holding text in the field. writeField lays the field out first; then
    // the length byte at field.offset and the bytes after it are overwritten with the Cp1252 bytes
    // of text unchanged. The longest texts below are 11 bytes, within width 12.
    const auto record = [&field](const QString &text) {
        QByteArray bytes(16, 'x');
        RecordCodec::writeField(bytes, field, QStringLiteral("x"));
        // Stored as given, blanks included, as a record written elsewhere may hold it.
        const QByteArray stored = Cp1252::encode(text);
        bytes[field.offset] = char(stored.size());
        bytes.replace(field.offset + 1, stored.size(), stored);
        return bytes;
    };
    // One Dates object serves every text, and some texts recur, so whatever it keeps between calls
    // must never change an answer.
    FieldScan::Dates dates;
    const QStringList texts = {
        "05/03/2026", "5/3/2026",   "31/02/2024", " 05/03/2026", "05/03/2026 ", "29/02/2024",
        "05/03/2026", "aa/bb/cccc", "",           "05-03-2026",  "29/02/2023",  "29/02/2024"};
    for (const QString &text : texts) {
        const QByteArray bytes = record(text);
        QCOMPARE(dates.date(bytes, field), Conversions::strToDate(text));
        // The Trimmed read must equal the conversion of the text after trimProgram, so "
        // 05/03/2026" and "05/03/2026 " read as dates here but not above.
        QCOMPARE(dates.date(bytes, field, FieldScan::Dates::Text::Trimmed),
                 Conversions::strToDate(trimProgram(text)));
    }
    const QStringList numbers = {"0", "007", " 7",          "+7",  "-3",
                                 "",  "7 ",  "99999999999", "12a", "999999999"};
    // wholeNumber must give exactly what strToInt gives on the same text: the value, or no value.
    for (const QString &text : numbers)
        QCOMPARE(FieldScan::wholeNumber(record(text), field), Conversions::strToInt(text));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestListMachinery)
#include "tst_listmachinery.moc"
