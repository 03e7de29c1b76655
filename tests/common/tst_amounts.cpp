/*
 * Checks the amount helpers from common/Amounts.h: decimal rounding, parsing of comma-decimal
 * text, general formatting, normalising and completing decimals, and conversion between amount
 * text and integer cents. Each test slot is paired with a _data slot that declares columns and
 * named rows. QTest feeds those rows one at a time through QFETCH into the slot. Program formats
 * are applied once before any slot runs, so every row is checked under the same settings. Doubles
 * are compared as 17-significant-digit text, so a result must equal the expected double exactly.
 */
#include "common/Amounts.h"
#include "common/FormatSettings.h"

#include <QTest>

#include <cmath>
#include <limits>

// Q_OBJECT lets moc expose the private slots, which QTest finds by reflection and runs in
// declaration order.
class TstAmounts : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test function, so whatever program-wide formats it applies are in
    // force for every data row below.
    void initTestCase() { FormatSettings::applyProgramFormats(); }

    // Each _data slot must carry its test slot's name plus the _data suffix; QTest calls it first
    // to build the table, then runs the test once per row.
    void rounder_data();
    void rounder();
    void textToFloatCases_data();
    void textToFloatCases();
    void textToFloatRejects_data();
    void textToFloatRejects();
    void generalFormat_data();
    void generalFormat();
    void normalizza_data();
    void normalizza();
    void completaDecimaliCases_data();
    void completaDecimaliCases();
    void amountToCentsCases_data();
    void amountToCentsCases();
    void amountToCentsRejects_data();
    void amountToCentsRejects();
    void centsToAmountCases_data();
    void centsToAmountCases();
};

// Rows pin the half-way behaviour: 2.5 to 0 places gives 3. The double for 1.005 lies just below
// 1.005, so it gives 1.00. The double for 12.345 lies just above, so it gives 12.35.
void TstAmounts::rounder_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("expected");

    QTest::newRow("2.5 to 0") << 2.5 << 0 << 3.0;
    QTest::newRow("0.125 to 2") << 0.125 << 2 << 0.13;
    QTest::newRow("1.005 just below half") << 1.005 << 2 << 1.00;
    QTest::newRow("12.345 just above half") << 12.345 << 2 << 12.35;
    QTest::newRow("-5 to 2") << -5.0 << 2 << -4.99;
    QTest::newRow("-5 to 4") << -5.0 << 4 << -4.9999;
    QTest::newRow("-499.5 to 0") << -499.5 << 0 << -499.0;
    QTest::newRow("negative places") << 123.7 << -1 << 124.0;
    QTest::newRow("12.3456 to 2") << 12.3456 << 2 << 12.35;
    QTest::newRow("12.34567 to 4") << 12.34567 << 4 << 12.3457;
    // Products that plain double arithmetic rounds up to the half: the extended
    // precision keeps them below it.
    QTest::newRow("0.015 to 2, extended") << 0.015 << 2 << 0.01;
    QTest::newRow("0.15 to 1, extended") << 0.15 << 1 << 0.1;
    QTest::newRow("0.00035 to 4, extended") << 0.00035 << 4 << 0.0003;
}

void TstAmounts::rounder() {
    QFETCH(double, x);
    QFETCH(int, places);
    QFETCH(double, expected);
    // Exact, not fuzzy: the result must be the double nearest to the rounded decimal.
    QCOMPARE(QString::number(Rounder(x, places), 'g', 17), QString::number(expected, 'g', 17));
}

// Accepted forms: comma as decimal separator, optional sign, leading zeros, blanks or tabs at the
// ends, a comma at either end of the digits, and an E or e exponent with optional sign. 1,5e-2
// must give exactly the double nearest 0.015.
void TstAmounts::textToFloatCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("comma") << QStringLiteral("12,5") << 12.5;
    QTest::newRow("whole") << QStringLiteral("007") << 7.0;
    QTest::newRow("blanks around") << QStringLiteral(" \t12,5 ") << 12.5;
    QTest::newRow("minus") << QStringLiteral("-3,25") << -3.25;
    QTest::newRow("plus") << QStringLiteral("+3") << 3.0;
    QTest::newRow("exponent") << QStringLiteral("1E3") << 1000.0;
    QTest::newRow("exponent with decimals") << QStringLiteral("1,5e-2") << 0.015;
    QTest::newRow("exponent plus") << QStringLiteral("2e+2") << 200.0;
    QTest::newRow("comma last") << QStringLiteral("12,") << 12.0;
    QTest::newRow("comma first") << QStringLiteral(",5") << 0.5;
    QTest::newRow("1,005") << QStringLiteral("1,005") << 1.005;
}

void TstAmounts::textToFloatCases() {
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> got = textToFloat(text);
    // QVERIFY returns from the slot on failure, so the dereference below is reached only when a
    // value was parsed.
    QVERIFY(got.has_value());
    QCOMPARE(QString::number(*got, 'g', 17), QString::number(value, 'g', 17));
}

// The whole text must parse, so a trailing letter fails instead of leaving a prefix. A point is
// not a decimal separator, so 12.5 and 1.234,5 both fail. Blanks are allowed only at the ends.
// 1E400 fails because it exceeds the double range, and inf and hex forms are refused.
void TstAmounts::textToFloatRejects_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("   ");
    QTest::newRow("two commas") << QStringLiteral("12,3,4");
    QTest::newRow("point") << QStringLiteral("12.5");
    QTest::newRow("thousands") << QStringLiteral("1.234,5");
    QTest::newRow("inner blank") << QStringLiteral("1 2");
    QTest::newRow("blank after sign") << QStringLiteral("- 5");
    QTest::newRow("sign only") << QStringLiteral("-");
    QTest::newRow("comma only") << QStringLiteral(",");
    QTest::newRow("exponent without digits") << QStringLiteral("1E");
    QTest::newRow("exponent only") << QStringLiteral("E5");
    QTest::newRow("letters") << QStringLiteral("abc");
    QTest::newRow("trailing letter") << QStringLiteral("12a");
    QTest::newRow("overflow") << QStringLiteral("1E400");
    QTest::newRow("inf") << QStringLiteral("inf");
    QTest::newRow("hex") << QStringLiteral("0x10");
}

void TstAmounts::textToFloatRejects() {
    QFETCH(QString, text);
    QVERIFY(!textToFloat(text).has_value());
}

// Rows fix the general format: at most 15 significant digits, comma separator, no trailing zeros,
// and no sign on negative zero. E notation has no plus sign or exponent padding; it starts at 1E15
// and below 0,00001 (1e-6 prints 1E-6). 0.1+0.2 is 0.30000000000000004, which prints 0,3 once cut
// to 15 digits.
void TstAmounts::generalFormat_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
    QTest::newRow("whole") << 12.0 << QStringLiteral("12");
    QTest::newRow("decimals") << 12.5 << QStringLiteral("12,5");
    QTest::newRow("negative") << -4.99 << QStringLiteral("-4,99");
    QTest::newRow("0.1+0.2") << (0.1 + 0.2) << QStringLiteral("0,3");
    QTest::newRow("third") << (1.0 / 3.0) << QStringLiteral("0,333333333333333");
    QTest::newRow("15 digits") << 123456789.123456789 << QStringLiteral("123456789,123457");
    QTest::newRow("largest fixed") << 999999999999999.0 << QStringLiteral("999999999999999");
    QTest::newRow("1e15") << 1e15 << QStringLiteral("1E15");
    // At 15 digits this value rounds to 1000000000000000, so the switch to E form is decided on
    // the rounded value, not the input.
    QTest::newRow("rounds up to 1e15") << 999999999999999.9 << QStringLiteral("1E15");
    QTest::newRow("1e20") << 1e20 << QStringLiteral("1E20");
    QTest::newRow("big mantissa") << 1234567890123456789.0 << QStringLiteral("1,23456789012346E18");
    QTest::newRow("0.00001 fixed") << 0.00001 << QStringLiteral("0,00001");
    QTest::newRow("0.0001") << 0.0001 << QStringLiteral("0,0001");
    QTest::newRow("1e-6") << 1e-6 << QStringLiteral("1E-6");
    QTest::newRow("-1.5e-7") << -1.5e-7 << QStringLiteral("-1,5E-7");
    QTest::newRow("twelve digits") << 123456789012.0 << QStringLiteral("123456789012");
}

void TstAmounts::generalFormat() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(floatToTextGeneral(value), text);
}

// In the 2-place rows the result always has exactly two decimals, and text that does not parse,
// empty or blank included, becomes 0,00. With 4 places up to four decimals are kept but never
// fewer than two, so 12,3 gives 12,30.
void TstAmounts::normalizza_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("normalised");

    QTest::newRow("2: empty") << QString() << 2 << QStringLiteral("0,00");
    QTest::newRow("2: blank") << QStringLiteral("   ") << 2 << QStringLiteral("0,00");
    QTest::newRow("2: whole") << QStringLiteral("12") << 2 << QStringLiteral("12,00");
    QTest::newRow("2: one decimal") << QStringLiteral("12,5") << 2 << QStringLiteral("12,50");
    QTest::newRow("2: four decimals") << QStringLiteral("12,3456") << 2 << QStringLiteral("12,35");
    QTest::newRow("2: 1,005") << QStringLiteral("1,005") << 2 << QStringLiteral("1,00");
    QTest::newRow("2: two commas") << QStringLiteral("12,3,4") << 2 << QStringLiteral("0,00");
    QTest::newRow("2: leading zeros") << QStringLiteral("007") << 2 << QStringLiteral("7,00");
    QTest::newRow("2: letters") << QStringLiteral("abc") << 2 << QStringLiteral("0,00");
    QTest::newRow("2: untrimmed") << QStringLiteral(" 12,5 ") << 2 << QStringLiteral("12,50");
    QTest::newRow("2: 0,015") << QStringLiteral("0,015") << 2 << QStringLiteral("0,01");
    QTest::newRow("2: -5") << QStringLiteral("-5") << 2 << QStringLiteral("-4,99");
    QTest::newRow("2: zero") << QStringLiteral("0") << 2 << QStringLiteral("0,00");
    QTest::newRow("4: keeps four") << QStringLiteral("12,3456") << 4 << QStringLiteral("12,3456");
    QTest::newRow("4: keeps three") << QStringLiteral("12,345") << 4 << QStringLiteral("12,345");
    QTest::newRow("4: one decimal") << QStringLiteral("12,3") << 4 << QStringLiteral("12,30");
    QTest::newRow("4: five decimals")
        << QStringLiteral("12,34567") << 4 << QStringLiteral("12,3457");
    // 0,00005 sits at the half of the fourth decimal and is expected to round up to 0,0001.
    QTest::newRow("4: tiny") << QStringLiteral("0,00005") << 4 << QStringLiteral("0,0001");
    // A whole number with 4 places still shows only two decimals, so the zero decimals are trimmed
    // down to the two-decimal minimum.
    QTest::newRow("4: twelve digits")
        << QStringLiteral("123456789012") << 4 << QStringLiteral("123456789012,00");
}

void TstAmounts::normalizza() {
    QFETCH(QString, text);
    QFETCH(int, places);
    QFETCH(QString, normalised);
    QCOMPARE(NormalizzaImporto(text, places), normalised);
}

// Pads the text to two decimals when it has fewer and leaves longer decimal parts as they are. It
// works on the characters, so 1E20 simply gets ,00 appended.
void TstAmounts::completaDecimaliCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("completed");

    QTest::newRow("whole") << QStringLiteral("1250") << QStringLiteral("1250,00");
    QTest::newRow("negative whole") << QStringLiteral("-3") << QStringLiteral("-3,00");
    QTest::newRow("one decimal") << QStringLiteral("12,5") << QStringLiteral("12,50");
    QTest::newRow("two decimals") << QStringLiteral("12,35") << QStringLiteral("12,35");
    QTest::newRow("many decimals")
        << QStringLiteral("0,333333333333333") << QStringLiteral("0,333333333333333");
    // Not rounded: the totals are completed only.
    QTest::newRow("scientific") << QStringLiteral("1E20") << QStringLiteral("1E20,00");
}

void TstAmounts::completaDecimaliCases() {
    QFETCH(QString, text);
    QFETCH(QString, completed);
    QCOMPARE(completaDecimali(text), completed);
}

// Cents are read from the text, rounding at the third decimal half away from zero: 0,005 gives 1,
// 0,0049 gives 0, -0,015 gives -2, and 0,999 carries into the units to give 100.
// 92233720368547758,07 is exactly the qint64 maximum in cents.
void TstAmounts::amountToCentsCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cents");

    QTest::newRow("two decimals") << QStringLiteral("1234,50") << qint64(123450);
    QTest::newRow("plus sign") << QStringLiteral("+12,50") << qint64(1250);
    QTest::newRow("minus cents") << QStringLiteral("-0,05") << qint64(-5);
    QTest::newRow("whole") << QStringLiteral("7") << qint64(700);
    QTest::newRow("one decimal") << QStringLiteral("12,5") << qint64(1250);
    QTest::newRow("comma last") << QStringLiteral("12,") << qint64(1200);
    QTest::newRow("comma first") << QStringLiteral(",5") << qint64(50);
    QTest::newRow("blanks") << QStringLiteral(" 3,00 ") << qint64(300);
    QTest::newRow("third decimal up") << QStringLiteral("0,005") << qint64(1);
    QTest::newRow("third decimal down") << QStringLiteral("0,0049") << qint64(0);
    QTest::newRow("negative half away") << QStringLiteral("-0,015") << qint64(-2);
    QTest::newRow("rounding carries") << QStringLiteral("0,999") << qint64(100);
    QTest::newRow("large") << QStringLiteral("92233720368547758,07")
                           << std::numeric_limits<qint64>::max();
}

void TstAmounts::amountToCentsCases() {
    QFETCH(QString, text);
    QFETCH(qint64, cents);
    const std::optional<qint64> got = amountToCents(text);
    // As in textToFloatCases, a failed QVERIFY ends the slot before the empty optional is
    // dereferenced.
    QVERIFY(got.has_value());
    QCOMPARE(*got, cents);
}

// Point separators and exponents are refused, so text completed from scientific form, like
// 1E20,00, cannot be turned into cents. 92233720368547758,08 is one cent above the qint64 maximum.
void TstAmounts::amountToCentsRejects_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("sign only") << QStringLiteral("+");
    QTest::newRow("comma only") << QStringLiteral(",");
    QTest::newRow("two commas") << QStringLiteral("1,2,3");
    QTest::newRow("point") << QStringLiteral("1.50");
    QTest::newRow("exponent") << QStringLiteral("1E20,00");
    QTest::newRow("letters") << QStringLiteral("abc");
    QTest::newRow("too large") << QStringLiteral("92233720368547758,08");
    QTest::newRow("far too large") << QStringLiteral("99999999999999999999");
}

void TstAmounts::amountToCentsRejects() {
    QFETCH(QString, text);
    QVERIFY(!amountToCents(text).has_value());
}

// Output always has two decimals, a leading 0 below one unit, and a minus only for negatives, so
// -5 gives -0,05. The qint64 minimum has no positive qint64 counterpart, yet it must still print
// in full.
void TstAmounts::centsToAmountCases_data() {
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << qint64(123450) << QStringLiteral("1234,50");
    QTest::newRow("negative cents") << qint64(-5) << QStringLiteral("-0,05");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0,00");
    QTest::newRow("seven cents") << qint64(7) << QStringLiteral("0,07");
    QTest::newRow("minus one") << qint64(-100) << QStringLiteral("-1,00");
    QTest::newRow("min") << std::numeric_limits<qint64>::min()
                         << QStringLiteral("-92233720368547758,08");
}

void TstAmounts::centsToAmountCases() {
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    QCOMPARE(centsToAmount(cents), text);
    // Each other row is parsed back and must give the same cents. The minimum is left out because
    // its magnitude, 92233720368547758,08, is the value the rejects table refuses when positive.
    if (cents != std::numeric_limits<qint64>::min())
        QCOMPARE(amountToCents(text), std::optional<qint64>(cents));
}

// Generates a main that creates a QCoreApplication without any GUI and runs every slot. The moc
// include supplies the meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TstAmounts)
#include "tst_amounts.moc"
