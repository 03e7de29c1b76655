// The journal-and-budget report's selection, lines, totals in cents and printed body, and
// the choices of its parameters window.
#include "support/Records.h"
#include "support/TestSupport.h"

#include "budget/JournalReport.h"
#include "budget/ReportParameters.h"
#include "common/FormatSettings.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using JournalReport::Parameters;
using JournalReport::Report;

namespace {

// Builds a settled movement whose due date is its date. The default payer and beneficiary fill the
// "Da:" and "A:" columns of the report line.
TSchedaMovimento movement(const QString &date, const QString &reason, const QString &signedAmount,
                          const QString &payer = QStringLiteral("Rossi Maria"),
                          const QString &beneficiary = QStringLiteral("Circolo")) {
    return movementRecord({.reason = reason,
                           .signedAmount = signedAmount,
                           .date = date,
                           .dueDate = date,
                           .settled = true,
                           .payer = payer,
                           .beneficiary = beneficiary});
}

// The year 2024, with movements on both bounds of the year, others just outside them,
// and reasons that differ only by letter case or by an accented capital.
QList<TSchedaMovimento> yearFixture() {
    // The report keeps file order, so the out-of-year records are placed first-but-one and last. A
    // test can then tell they were dropped rather than moved.
    return {
        movement("01/01/2024", "Quota annuale 2024", "+50,00"),
        movement("31/12/2023", "Quota dell'anno prima", "+10,00"),
        movement("15/03/2024", "Rinnovo QUOTA", "-12,50"),
        movement("14/03/2024", QString::fromUtf8("Èvento estivo"), "+7,00"),
        movement("16/03/2024", "Cena sociale", "-30,25"),
        movement("31/12/2024", "Affitto sala", "-350,00"),
        movement("01/01/2025", "Quota futura", "+5,00"),
    };
}

// The reasons of the lines, read back from their fixed columns.
QStringList reasons(const Report &report) {
    // The side word takes the first 9 characters ("ENTRATA  " or "USCITA   ") and the reason the
    // next 40, as lineColumns shows. Trimming removes the padding.
    QStringList out;
    for (const ListLine &line : report.lines)
        out << line.text.mid(9, 40).trimmed();
    return out;
}

} // namespace

class TestJournalReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selection_data();
    void selection();
    void lineColumns();
    void totalsInCents_data();
    void totalsInCents();
    void unreadableRecordsAreLeftOutAndCounted();
    void archiveThatCannotBeReadEndsTheLoading();
    void missingArchiveIsCreatedEmpty();
    void printedBody();
    void dayAndMonthChoices_data();
    void dayAndMonthChoices();

private:
    // Each record is appended in list order to the 2024 archive of the current temporary folder.
    // That order is the order the report lists them in.
    void write(const QList<TSchedaMovimento> &records);
    Parameters parameters(const QString &reason, const QString &start, const QString &end) const;

    std::unique_ptr<TempProgramFolder> folder;
};

// Program formats are applied once for all tests, so dates read as dd/MM/yyyy and amounts with a
// decimal comma.
void TestJournalReport::initTestCase() {
    FormatSettings::applyProgramFormats();
}

// Each test gets its own temporary program folder, so an archive written by one test never reaches
// the next; cleanup drops it.
void TestJournalReport::init() {
    folder = std::make_unique<TempProgramFolder>();
}

void TestJournalReport::cleanup() {
    folder.reset();
}

void TestJournalReport::write(const QList<TSchedaMovimento> &records) {
    for (const TSchedaMovimento &record : records)
        JournalArchive::append(JournalArchive::path(QStringLiteral("2024")), record);
}

// Brace order is reason, start date, end date, archive path. The archive is always the 2024 one
// written by write().
Parameters TestJournalReport::parameters(const QString &reason, const QString &start,
                                         const QString &end) const {
    return {reason, start, end, JournalArchive::path(QStringLiteral("2024"))};
}

// A row gives the reason filter, the two bounds as text, and the reasons expected in file order.
// The bounds are inclusive, folding covers only A-Z, and a filter of blanks selects everything.
void TestJournalReport::selection_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("listed");

    const QString e = QString::fromUtf8("Èvento estivo");
    QTest::newRow("whole year, file order, other years out")
        << ""
        << "01/01/2024"
        << "31/12/2024"
        << QStringList{"Quota annuale 2024", "Rinnovo QUOTA", e, "Cena sociale", "Affitto sala"};
    QTest::newRow("a day inside each bound leaves the bound days out")
        << ""
        << "02/01/2024"
        << "30/12/2024" << QStringList{"Rinnovo QUOTA", e, "Cena sociale"};
    QTest::newRow("one day") << ""
                             << "15/03/2024"
                             << "15/03/2024" << QStringList{"Rinnovo QUOTA"};
    QTest::newRow("reason in any letter case")
        << "quota"
        << "01/01/2024"
        << "31/12/2024" << QStringList{"Quota annuale 2024", "Rinnovo QUOTA"};
    // " quota" matches only "Rinnovo QUOTA", where a blank comes before QUOTA. In "Quota annuale
    // 2024" nothing precedes the word.
    QTest::newRow("a leading blank is part of the reason")
        << " quota"
        << "01/01/2024"
        << "31/12/2024" << QStringList{"Rinnovo QUOTA"};
    QTest::newRow("blanks only are no filter")
        << "   "
        << "14/03/2024"
        << "16/03/2024" << QStringList{"Rinnovo QUOTA", e, "Cena sociale"};
    // Folding the filter's letters A-Z leaves "è" lowercase, and "Èvento" keeps its capital È, so
    // the two never meet and nothing is listed.
    QTest::newRow("an accented capital is not folded")
        << QString::fromUtf8("èvento") << "01/01/2024"
        << "31/12/2024" << QStringList{};
    // The filter's È is left as typed and the rest is folded to lower case, which gives exactly
    // the fixture's "Èvento estivo".
    QTest::newRow("capitals A-Z folded, the accented one kept")
        << QString::fromUtf8("ÈVENTO ESTIVO") << "01/01/2024"
        << "31/12/2024" << QStringList{e};
}

void TestJournalReport::selection() {
    QFETCH(QString, reason);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, listed);
    write(yearFixture());
    const Report report = JournalReport::load(parameters(reason, start, end));
    QVERIFY(report.complete);
    QCOMPARE(report.skipped, 0);
    QCOMPARE(reasons(report), listed);
    for (const ListLine &line : report.lines)
        QCOMPARE(line.record, 0);
}

void TestJournalReport::lineColumns() {
    // The reason has two leading blanks and 45 letters, the payer 30 letters, and the beneficiary
    // is wrapped in blanks, so every field overflows or must be padded.
    const QString line = JournalReport::reportLine(
        JournalReport::Side::Exit, QStringLiteral("  ") + QString(45, QLatin1Char('r')),
        QStringLiteral("05/03/2024"), QString(30, QLatin1Char('p')), QStringLiteral(" Circolo "),
        QStringLiteral("-1234,50"));
    // The reason is trimmed and cut to 40, the payer cut to 28, and the beneficiary trimmed and
    // padded to 28. The amount's offset then adds up as 9+40+8+10+6+28+5+28+11 = 145.
    const QString expected = QStringLiteral("USCITA   ") + QString(40, QLatin1Char('r')) +
                             QStringLiteral("  Data: 05/03/2024  Da: ") +
                             QString(28, QLatin1Char('p')) + QStringLiteral("  A: Circolo") +
                             QString(21, QLatin1Char(' ')) + QStringLiteral("  Importo: -1234,50");
    QCOMPARE(line, expected);
    // The amount starts at the 146th character.
    QCOMPARE(line.indexOf(QStringLiteral("-1234,50")), 145);

    // Empty date, payer and beneficiary still take their padded widths. The 2-character amount
    // therefore ends the line at 147 characters.
    const QString entry =
        JournalReport::reportLine(JournalReport::Side::Entry, QStringLiteral("Q"), QString(),
                                  QString(), QString(), QStringLiteral("+7"));
    QVERIFY(entry.startsWith(QStringLiteral("ENTRATA  Q ")));
    QCOMPARE(entry.size(), 145 + 2);
}

// Amounts are summed as integer cents and shown with two decimals, a comma and " €". The exits
// total carries its minus sign.
void TestJournalReport::totalsInCents_data() {
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("exits");
    QTest::addColumn<QString>("balance");

    QTest::newRow("nothing") << QStringList{} << QString::fromUtf8("0,00 €")
                             << QString::fromUtf8("0,00 €") << QString::fromUtf8("0,00 €");
    // In cents this is 10 + 20 = 30, so the entries show exactly "0,30 €".
    QTest::newRow("tenths add up exactly")
        << QStringList{"+0,10", "+0,20"} << QString::fromUtf8("0,30 €")
        << QString::fromUtf8("0,00 €") << QString::fromUtf8("0,30 €");
    QTest::newRow("one exit: a negative balance")
        << QStringList{"-12,50"} << QString::fromUtf8("0,00 €") << QString::fromUtf8("-12,50 €")
        << QString::fromUtf8("-12,50 €");
    // "+7" counts as 700 cents and "+1234,5" as 123450, so entries are 124150, shown as "1241,50
    // €". The balance is 124150 − 3025 = 121125, shown as "1211,25 €".
    QTest::newRow("whole and one-decimal amounts get two decimals")
        << QStringList{"+7", "-30,25", "+1234,5"} << QString::fromUtf8("1241,50 €")
        << QString::fromUtf8("-30,25 €") << QString::fromUtf8("1211,25 €");
    // Ten times 9999999999999 cents plus 1 gives 99999999999991 cents of entries. Less the 3 cents
    // of exits, that leaves a balance of 99999999999988.
    QTest::newRow("largest amounts of the field, summed exactly")
        << QStringList{"+99999999999,99", "+99999999999,99", "+99999999999,99", "+99999999999,99",
                       "+99999999999,99", "+99999999999,99", "+99999999999,99", "+99999999999,99",
                       "+99999999999,99", "+99999999999,99", "+0,01",           "-0,03"}
        << QString::fromUtf8("999999999999,91 €") << QString::fromUtf8("-0,03 €")
        << QString::fromUtf8("999999999999,88 €");
}

// Every movement falls on the same day inside the period and has no filter to pass, so each amount
// gives exactly one line.
void TestJournalReport::totalsInCents() {
    QFETCH(QStringList, amounts);
    QFETCH(QString, entries);
    QFETCH(QString, exits);
    QFETCH(QString, balance);
    QList<TSchedaMovimento> records;
    for (const QString &amount : amounts)
        records << movement("10/06/2024", "Movimento", amount);
    write(records);
    const Report report = JournalReport::load(parameters("", "01/01/2024", "31/12/2024"));
    QVERIFY(report.complete);
    QCOMPARE(report.lines.size(), amounts.size());
    QCOMPARE(JournalReport::totalText(report.entries), entries);
    QCOMPARE(JournalReport::totalText(report.exits), exits);
    // In every row the expected balance is the entries plus the negative exits.
    QCOMPARE(JournalReport::totalText(report.balance()), balance);
}

// Record numbers count from 1. The third and fourth records fail on their amount and their sign,
// and the second on its date.
void TestJournalReport::unreadableRecordsAreLeftOutAndCounted() {
    write({
        movement("10/01/2024", "Quota", "+10,00"),
        movement("31/02/2024", "Quota con data impossibile", "+1000,00"),
        movement("11/01/2024", "Quota con importo illeggibile", "+12,5x"),
        movement("12/01/2024", "Quota senza segno", "+1,00"),
        movement("13/01/2024", "Spesa", "-4,00"),
        // A damaged date in a movement of another reason is never read.
        movement("99/99/2024", "Altro", "+3,00"),
    });
    // A sign the movement form never writes: the side is unknown.
    TSchedaMovimento unsigned_ = JournalArchive::read(JournalArchive::path("2024"), 4);
    // Record 4 is "Quota senza segno". Its amount is stored again without the leading sign.
    unsigned_.Totale = QStringLiteral("1,00");
    JournalArchive::overwrite(JournalArchive::path("2024"), 4, unsigned_);

    // With the filter, the first record gives 1000 cents and records 2–4 are skipped. "Spesa" and
    // "Altro" fail the reason test, so the 99/99 date is never parsed.
    Report report = JournalReport::load(parameters("quota", "01/01/2024", "31/12/2024"));
    QVERIFY(report.complete);
    QCOMPARE(reasons(report), QStringList{"Quota"});
    QCOMPARE(report.skipped, 3);
    QCOMPARE(report.entries, 1000);
    QCOMPARE(report.exits, 0);
    // The notice is built from the count. One movement gets singular wording, more get plural, and
    // zero gets an empty text.
    QCOMPARE(JournalReport::skippedNotice(report.skipped),
             QString::fromUtf8("Attenzione: 3 movimenti dell'archivio non sono leggibili e sono "
                               "stati esclusi dal riepilogo e dai totali."));

    // Without a filter the damaged date of the other reason is counted too, and the list
    // goes on past every unreadable record.
    report = JournalReport::load(parameters("", "01/01/2024", "31/12/2024"));
    QCOMPARE(reasons(report), (QStringList{"Quota", "Spesa"}));
    QCOMPARE(report.skipped, 4);
    // Only "Quota" (+1000) and "Spesa" (−400) are readable, so the balance is 600 cents.
    QCOMPARE(report.balance(), 600);

    QCOMPARE(JournalReport::skippedNotice(1),
             QString::fromUtf8("Attenzione: 1 movimento dell'archivio non è leggibile ed è stato "
                               "escluso dal riepilogo e dai totali."));
    QVERIFY(JournalReport::skippedNotice(0).isEmpty());
}

// Opening the archive fails, so the load stops with complete false and lists nothing.
void TestJournalReport::archiveThatCannotBeReadEndsTheLoading() {
    // A folder in the archive's place cannot be opened, even by root.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("2024.eur")));
    const Report report = JournalReport::load(parameters("", "01/01/2024", "31/12/2024"));
    QVERIFY(!report.complete);
    QVERIFY(report.lines.isEmpty());

    // A period that is no pair of dates stops at the first movement it would have to test.
    QVERIFY(QDir(folder->path()).rmdir(QStringLiteral("2024.eur")));
    write({movement("10/01/2024", "Altro", "+1,00"), movement("11/01/2024", "Quota", "+2,00")});
    // The bad start date is only found when a record's date has to be compared. "quota" reaches
    // the "Quota" record and stops there, while "nessuna" matches no reason and finishes.
    QVERIFY(!JournalReport::load(parameters("quota", "31/02/2024", "31/12/2024")).complete);
    QVERIFY(JournalReport::load(parameters("nessuna", "31/02/2024", "31/12/2024")).complete);
}

// A missing archive is created with zero bytes and read as empty, and the report counts as
// complete.
void TestJournalReport::missingArchiveIsCreatedEmpty() {
    const QString path = JournalArchive::path(QStringLiteral("2031"));
    QVERIFY(!QFile::exists(path));
    const Report report = JournalReport::load(
        {QString(), QStringLiteral("01/01/2031"), QStringLiteral("31/12/2031"), path});
    QVERIFY(report.complete);
    QVERIFY(report.lines.isEmpty());
    QCOMPARE(report.balance(), 0);
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
}

// The caption is the reason trimmed, or "- - -" when it is only blanks. The title puts it after
// "Causale :  " with two blanks.
void TestJournalReport::printedBody() {
    QCOMPARE(JournalReport::printTitle(JournalReport::reasonCaption(QStringLiteral("  "))),
             QStringLiteral("PRIMANOTA E ZIZIDUZE - Causale :  - - -"));
    QCOMPARE(JournalReport::printTitle(JournalReport::reasonCaption(QStringLiteral(" quota "))),
             QStringLiteral("PRIMANOTA E ZIZIDUZE - Causale :  quota"));
    // Each date is trimmed, so the trailing blank of the start date does not appear between the
    // three-blank gaps.
    QCOMPARE(JournalReport::periodText(QStringLiteral("01/03/2024 "), QStringLiteral("15/03/2024")),
             QStringLiteral("Dal   01/03/2024   al   15/03/2024"));

    // The Summary fields are, in order: the period text, the entries, exits and balance texts, and
    // the count of skipped movements.
    JournalReport::Summary summary{QStringLiteral("Dal   01/03/2024   al   15/03/2024"),
                                   QString::fromUtf8("12,50 €"), QString::fromUtf8("-7,00 €"),
                                   QString::fromUtf8("5,50 €"), 0};
    const QStringList lines{QStringLiteral("riga uno"), QStringLiteral("riga due")};
    // After the body lines come a dashed rule and four labelled lines. Each label is padded to 30
    // characters, so the values line up.
    const QStringList expected{
        QStringLiteral("riga uno"),
        QStringLiteral("riga due"),
        QStringLiteral("- - - - - - - - - - - - - - - -"),
        QStringLiteral("INTERVALLO SELEZIONATO :      Dal   01/03/2024   al   15/03/2024"),
        QString::fromUtf8("TOTALE ENTRATE :              12,50 €"),
        QString::fromUtf8("TOTALE USCITE :               -7,00 €"),
        QString::fromUtf8("ZIZIDUZE ENTRATE E USCITE :   5,50 €"),
    };
    QCOMPARE(JournalReport::printLines(lines, summary), expected);

    // Totals printed without some movements say so on the paper.
    summary.skipped = 2;
    QCOMPARE(JournalReport::printLines(lines, summary),
             expected + QStringList{"MOVIMENTI NON LEGGIBILI :     2 esclusi dai totali"});
    summary.skipped = 1;
    QCOMPARE(JournalReport::printLines(lines, summary).last(),
             QStringLiteral("MOVIMENTI NON LEGGIBILI :     1 escluso dai totali"));
}

// A row gives the day and month texts, whether the day is a valid choice, and the date built for "
// 2024". The date is empty when no month is recognised.
void TestJournalReport::dayAndMonthChoices_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<bool>("dayValid");
    QTest::addColumn<QString>("date");

    QTest::newRow("picked") << "05"
                            << "Marzo" << true << "05/03/2024";
    // Blanks around day, month and year are trimmed, and month names match in any letter case.
    QTest::newRow("capitals and blanks") << " 31 "
                                         << " DICEMBRE " << true << "31/12/2024";
    QTest::newRow("first and last items") << "01"
                                          << "gennaio" << true << "01/01/2024";
    // "5" is not one of the day choices, yet the date is still joined with the day as typed. In
    // these rows only an unknown month makes the date empty.
    QTest::newRow("one digit") << "5"
                               << "Settembre" << false << "5/09/2024";
    QTest::newRow("beyond the list") << "32"
                                     << "Marz" << false << "";
    QTest::newRow("zero") << "00"
                          << "" << false << "";
    // The accented capital makes "MARZÒ" no month name, so there is no date even though "10" is a
    // valid day.
    QTest::newRow("accented capital is no month")
        << "10" << QString::fromUtf8("MARZÒ") << true << "";
}

void TestJournalReport::dayAndMonthChoices() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(bool, dayValid);
    QFETCH(QString, date);
    QCOMPARE(ReportParameters::isDayText(day), dayValid);
    QCOMPARE(ReportParameters::dateText(day, month, QStringLiteral(" 2024")), date);
    // monthDigits has a value exactly in the rows where dateText gives a date.
    QCOMPARE(ReportParameters::monthDigits(month).has_value(), !date.isEmpty());
}

QTEST_GUILESS_MAIN(TestJournalReport)
#include "tst_journalreport.moc"
