// The plain identifier checks: fiscal code check letter, VAT number check digit and issuing
// office, IBAN MOD 97-10. Expected verdicts come from the published rules worked out by
// hand (or, for the longest IBAN remainders, with arbitrary-precision arithmetic outside
// the program), never from the code under test.
#include "dialogs/CodFisc.h"
#include "dialogs/Iban.h"
#include "dialogs/PartitaIva.h"

#include <QSet>
#include <QTest>

class TestIdentifierChecks : public QObject {
    Q_OBJECT

private slots:
    void fiscalCodeVerdicts_data();
    void fiscalCodeVerdicts();
    void fiscalCodeOnlyOneCheckLetterFits_data();
    void fiscalCodeOnlyOneCheckLetterFits();

    void vatNumberVerdicts_data();
    void vatNumberVerdicts();
    void vatNumberEverySingleDigitChangeIsCaught();
    void midStr_data();
    void midStr();
    void vatOffices_data();
    void vatOffices();
    void vatOfficeTableShape();

    void ibanVerdicts_data();
    void ibanVerdicts();
    void ibanRemainders_data();
    void ibanRemainders();
    void changeAlpha_data();
    void changeAlpha();
};

// ---------------------------------------------------------------------------------------
// Fiscal code

void TestIdentifierChecks::fiscalCodeVerdicts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");

    // The textbook code of "Mario Rossi", male, born 10/12/1985 in A562. Odd places
    // R S R 8 T 0 5 2 count 8+12+8+19+14+1+13+5 = 80, even places S M A 5 1 A 6 count
    // 18+12+0+5+1+0+6 = 42; 122 mod 26 = 18, the letter S.
    QTest::newRow("Rossi") << "RSSMRA85T10A562S" << true;
    // A woman (day 01 + 40 = 41): odd places B C R 7 A 1 2 5 count 0+5+8+17+1+0+5+13 = 49,
    // even places N L A 0 4 F 0 count 13+11+0+0+4+5+0 = 33; 82 mod 26 = 4: E.
    QTest::newRow("woman, day plus 40") << "BNCLRA70A41F205E" << true;
    // Omocodia: the last digit 2 of Rossi's code written as N. Place 15 is odd: 2 counted
    // 5, N counts 20, so 122 - 5 + 20 = 137, 137 mod 26 = 7: H.
    QTest::newRow("omocodia") << "RSSMRA85T10A56NH" << true;
    // Letters from the end of the alphabet: odd places Z Z Y 9 X 9 9 9 count
    // 23+23+24+21+25+21+21+21 = 179, even places Z Y Y 9 9 W 9 count 25+24+24+9+9+22+9 = 122;
    // 301 mod 26 = 15: P.
    QTest::newRow("letters Z-W") << "ZZZYYY99X99W999P" << true;

    QTest::newRow("check letter changed") << "RSSMRA85T10A562T" << false;
    // The check letter is a letter: a digit in place 16 never fits.
    QTest::newRow("digit in place 16") << "RSSMRA85T10A5626" << false;
    QTest::newRow("one character changed") << "RSSMRA86T10A562S" << false;
    // The caller upper-cases first; a lower-case code is outside the tables.
    QTest::newRow("lower case") << "rssmra85t10a562s" << false;
    QTest::newRow("15 characters") << "RSSMRA85T10A562" << false;
    QTest::newRow("17 characters") << "RSSMRA85T10A562SS" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank inside") << "RSSMRA85 10A562S" << false;
    QTest::newRow("hyphen") << "RSSMRA-5T10A562S" << false;
    QTest::newRow("accented letter") << "RSSMR\u00C085T10A562S" << false;
    QTest::newRow("character above Z") << "RSSMRA85T10A562[" << false;

    // The seven characters from ':' to '@' count 0 in either place. Rossi's S in place 2
    // (even, 18) turned into ':' leaves 104, 104 mod 26 = 0: A.
    QTest::newRow("colon counts 0") << "R:SMRA85T10A562A" << true;
    // Rossi's R in place 1 (odd, 8) turned into '@' leaves 114, 114 mod 26 = 10: K.
    QTest::newRow("at sign counts 0") << "@SSMRA85T10A562K" << true;
    QTest::newRow("colon, old check letter") << "R:SMRA85T10A562S" << false;
}

void TestIdentifierChecks::fiscalCodeVerdicts() {
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckCF(code), valid);
}

void TestIdentifierChecks::fiscalCodeOnlyOneCheckLetterFits_data() {
    QTest::addColumn<QString>("first15");
    QTest::addColumn<QChar>("letter");
    // Worked out by hand from the published tables:
    // K L M N O P 1 2 Q 3 4 R 5 6 7: odd K M O 1 Q 4 5 7 = 2+18+11+0+6+9+13+17 = 76, even
    // L N P 2 3 R 6 = 11+13+15+2+3+17+6 = 67; 143 mod 26 = 13: N.
    QTest::newRow("K-R") << "KLMNOP12Q34R567" << QChar('N');
    // A B C D E F 0 1 G 2 3 H 4 5 6: odd A C E 0 G 3 4 6 = 1+5+9+1+15+7+9+15 = 62, even
    // B D F 1 2 H 5 = 1+3+5+1+2+7+5 = 24; 86 mod 26 = 8: I.
    QTest::newRow("A-H") << "ABCDEF01G23H456" << QChar('I');
    QTest::newRow("Rossi") << "RSSMRA85T10A562" << QChar('S');
    // With the rows above, these two put every character in both kinds of place.
    // D 7 F 8 H C I E J G L I P J U: odd D F H I J L P U = 7+13+17+19+21+4+3+16 = 100, even
    // 7 8 C E G I J = 7+8+2+4+6+8+9 = 44; 144 mod 26 = 14: O.
    QTest::newRow("D-U") << "D7F8HCIEJGLIPJU" << QChar('O');
    // V K W O A Q B T C U D V E X F: odd V W A B C D E F = 10+22+1+0+5+7+9+13 = 67, even
    // K O Q T U V X = 10+14+16+19+20+21+23 = 123; 190 mod 26 = 8: I.
    QTest::newRow("V-X") << "VKWOAQBTCUDVEXF" << QChar('I');
}

void TestIdentifierChecks::fiscalCodeOnlyOneCheckLetterFits() {
    QFETCH(QString, first15);
    QFETCH(QChar, letter);
    QString fitting;
    for (char16_t c = u'0'; c <= u'Z'; ++c)
        if (CheckCF(first15 + QChar(c)))
            fitting += QChar(c);
    QCOMPARE(fitting, QString(letter));
}

// ---------------------------------------------------------------------------------------
// VAT number

void TestIdentifierChecks::vatNumberVerdicts_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");

    // The revenue agency's own number. Odd places 0 3 3 9 0 add 15; even places 6 6 3 1 0
    // doubled are 12 12 6 2 0, adding 1+2 + 1+2 + 6 + 2 + 0 = 14; 29 mod 10 = 9, and
    // 10 - 9 = 1 is the 11th digit.
    QTest::newRow("06363391001") << "06363391001" << true;
    // A car maker of Maranello: odd 0 1 9 6 3 = 19; even 0 5 5 0 6 doubled 0 10 10 0 12
    // add 0+1+1+0+3 = 5; 24 mod 10 = 4, check 6.
    QTest::newRow("00159560366") << "00159560366" << true;
    // An energy company of Rome: odd 0 9 5 1 0 = 15; even 0 0 8 1 0 doubled 0 0 16 2 0 add
    // 0+0+7+2+0 = 9; 24 mod 10 = 4, check 6.
    QTest::newRow("00905811006") << "00905811006" << true;
    // All zeros: the sum is 0, so the check digit is 0.
    QTest::newRow("all zeros") << "00000000000" << true;

    QTest::newRow("check digit off by one") << "06363391002" << false;
    // Swapping two neighbours (places 2 and 3) changes the sum from 29 to 35: check 5.
    QTest::newRow("neighbours swapped") << "03663391001" << false;
    QTest::newRow("ten digits") << "0636339100" << false;
    QTest::newRow("twelve digits") << "063633910010" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letter") << "0636339100A" << false;
    QTest::newRow("blank") << " 6363391001" << false;
    // Digits of another script are not the digits 0-9: the first is an Arabic-Indic zero.
    QTest::newRow("Arabic-Indic zero") << "\u06606363391001" << false;
}

void TestIdentifierChecks::vatNumberVerdicts() {
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(CheckPIVA(number), valid);
}

void TestIdentifierChecks::vatNumberEverySingleDigitChangeIsCaught() {
    // The published scheme catches every change of one digit: in an odd place the sum moves
    // by the difference (1 to 9), in an even place the digit sums of the doubles 0..9
    // (0 2 4 6 8 1 3 5 7 9) are all different.
    const QString valid = QStringLiteral("00159560366");
    QVERIFY(CheckPIVA(valid));
    for (int place = 0; place < 11; ++place)
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            if (valid[place] == QChar(digit))
                continue;
            QString changed = valid;
            changed[place] = QChar(digit);
            QVERIFY2(!CheckPIVA(changed), qPrintable(changed));
        }
}

void TestIdentifierChecks::midStr_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("office code") << "00159560366" << 8 << 3 << "036";
    QTest::newRow("from the first") << "abcdef" << 1 << 2 << "ab";
    QTest::newRow("text ends first") << "abcdef" << 5 << 9 << "ef";
    QTest::newRow("start past the end") << "abcdef" << 7 << 1 << "";
    QTest::newRow("start 0 as 1") << "abcdef" << 0 << 2 << "ab";
    QTest::newRow("count 0") << "abcdef" << 2 << 0 << "";
    QTest::newRow("largest count") << "abcdef" << 3 << 65535 << "cdef";
}

void TestIdentifierChecks::midStr() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(MidStr(text, quint16(start), quint16(count)), expected);
}

void TestIdentifierChecks::vatOffices_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("office");
    QTest::newRow("001") << "001"
                         << "Torino";
    QTest::newRow("036") << "036"
                         << "Modena";
    QTest::newRow("040") << "040"
                         << "Forl\u00EC";
    QTest::newRow("066") << "066"
                         << "Aquila";
    QTest::newRow("096") << "096"
                         << "Monza (Milano 2)";
    QTest::newRow("099") << "099"
                         << "Chiavari (Genova 2)";
    QTest::newRow("100") << "100"
                         << "Roma 2";
    QTest::newRow("102") << "102"
                         << "Napoli 2";
    QTest::newRow("120") << "120"
                         << "Bologna 2";
    QTest::newRow("121") << "121"
                         << "Napoli 2";
    // Codes without a row give no name.
    QTest::newRow("000") << "000"
                         << "";
    QTest::newRow("103") << "103"
                         << "";
    QTest::newRow("110") << "110"
                         << "";
    QTest::newRow("119") << "119"
                         << "";
    QTest::newRow("122") << "122"
                         << "";
    QTest::newRow("999") << "999"
                         << "";
    // Compared exactly: the code is always three characters.
    QTest::newRow("two digits") << "96"
                                << "";
    QTest::newRow("four digits") << "0960"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestIdentifierChecks::vatOffices() {
    QFETCH(QString, code);
    QFETCH(QString, office);
    QCOMPARE(nomeUfficioIva(code), office);
}

void TestIdentifierChecks::vatOfficeTableShape() {
    // 001 to 102 without gaps, then 120 and 121; every row named.
    QStringList codes;
    for (const UfficioIva &ufficio : UfficiIva) {
        codes << ufficio.codice.toString();
        QVERIFY2(!ufficio.nome.isEmpty(), qPrintable(codes.last()));
    }
    QStringList expected;
    for (int n = 1; n <= 102; ++n)
        expected << QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    expected << QStringLiteral("120") << QStringLiteral("121");
    QCOMPARE(codes, expected);
}

// ---------------------------------------------------------------------------------------
// IBAN

void TestIdentifierChecks::ibanVerdicts_data() {
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valid");

    // The examples of the IBAN registry: each, rearranged and with letters as numbers,
    // leaves 1 when divided by 97 (checked with arbitrary-precision arithmetic).
    QTest::newRow("Italy") << "IT60X0542811101000000123456" << true;
    QTest::newRow("France") << "FR1420041010050500013M02606" << true;
    QTest::newRow("San Marino") << "SM86U0322509800000000270100" << true;
    QTest::newRow("Greece") << "GR1601101250000000012300695" << true;
    QTest::newRow("Monaco") << "MC5811222000010123456789030" << true;
    QTest::newRow("United Kingdom") << "GB82WEST12345698765432" << true;
    // Blanks anywhere are dropped first.
    QTest::newRow("Germany in groups") << "DE89 3704 0044 0532 0130 00" << true;
    QTest::newRow("Italy in groups") << "IT60 X054 2811 1010 0000 0123 456" << true;
    // Letters are upper-cased before they are turned into numbers.
    QTest::newRow("Italy in lower case") << "it60x0542811101000000123456" << true;
    // A leading "IBAN" is a label and is dropped (Israel's registry example follows it).
    QTest::newRow("IBAN label") << "IBANIL620108000000099999999" << true;
    QTest::newRow("IBAN label, lower case") << "ibanIL620108000000099999999" << true;
    // A real French IBAN whose account number holds the letters IBAN: bank 30003, branch
    // 01234, account IBAN1234567, key 16 (97 - (89*30003 + 15*1234 + 3*92151234567) mod 97),
    // check digits 09 (98 - the remainder of the account with FR00 behind it). Dropping
    // the four letters from inside would give the remainder 88 and call it wrong.
    QTest::newRow("IBAN inside the account") << "FR093000301234IBAN123456716" << true;

    // One digit changed: the remainder becomes 28.
    QTest::newRow("last digit changed") << "IT60X0542811101000000123457" << false;
    // Two neighbours swapped: the remainder becomes 50.
    QTest::newRow("neighbours swapped") << "IT60X0542811101000000123465" << false;
    QTest::newRow("check digits 00") << "IT00X0542811101000000123456" << false;
    QTest::newRow("hyphen") << "IT60-0542811101000000123456" << false;
    QTest::newRow("slash") << "IT60X0542811101000000/23456" << false;
    QTest::newRow("accented letter") << "IT60\u00C80542811101000000123456" << false;
    QTest::newRow("tab is no blank") << "IT60\tX0542811101000000123456" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "     " << false;
}

void TestIdentifierChecks::ibanVerdicts() {
    QFETCH(QString, iban);
    QFETCH(bool, valid);
    QCOMPARE(CheckIBAN(iban), valid);
}

void TestIdentifierChecks::ibanRemainders_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("remainder");
    // The check digits of an IBAN are 98 minus the remainder with "00" in their place:
    // 98 - 38 = 60 for the Italian registry example.
    QTest::newRow("Italy with 00") << "IT00X0542811101000000123456" << 38;
    QTest::newRow("Italy") << "IT60X0542811101000000123456" << 1;
    // Long strings go through several nine-digit pieces; expected values from
    // arbitrary-precision arithmetic on the whole rearranged number.
    QTest::newRow("38 digits") << "00000000000000000000000000000000000012" << 11;
    QTest::newRow("all letters") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 87;
    // Four characters only: nothing before them to move; 1234 = 12 * 97 + 70.
    QTest::newRow("four digits") << "1234" << 70;
    QTest::newRow("short") << "12" << 12;
    QTest::newRow("empty") << "" << 0;
    // A character that cannot be read as a digit gives 0, wherever it is.
    QTest::newRow("plus sign") << "IT60+0542811101000000123456" << 0;
    QTest::newRow("exclamation mark") << "IT60X054281110100000012345!" << 0;
}

void TestIdentifierChecks::ibanRemainders() {
    QFETCH(QString, text);
    QFETCH(int, remainder);
    QCOMPARE(CalculateDigits(text), remainder);
}

void TestIdentifierChecks::changeAlpha_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("A and Z") << "AZ"
                             << "1035";
    QTest::newRow("Italian head") << "X054IT60"
                                  << "33054182960";
    QTest::newRow("other characters stay") << "a-\u00C81 "
                                           << "a-\u00C81 ";
    QTest::newRow("empty") << ""
                           << "";
}

void TestIdentifierChecks::changeAlpha() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ChangeAlpha(text), expected);
}

QTEST_GUILESS_MAIN(TestIdentifierChecks)
#include "tst_identifierchecks.moc"
