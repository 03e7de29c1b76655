/*
 * Checks the program's text helpers: the Cp1252 encoder and decoder, edge trimming, case folding
 * of A–Z only, folded search, left/right cuts, the digit test and the date test. Each `_data` slot
 * fills named columns that the slot of the same name fetches, once per row. Failures are reported
 * under the row's name. `initTestCase` runs first, so the program's formats are in force for every
 * row.
 */
#include "common/Cp1252.h"
#include "common/FormatSettings.h"
#include "common/TextHelpers.h"

#include <QTest>

class TstTextHelpers : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test slot, so every later row, the date rows included, sees the
    // formats the program applies.
    void initTestCase() { FormatSettings::applyProgramFormats(); }

    void cp1252Encode_data();
    void cp1252Encode();
    void cp1252EveryByteReadsBack();
    void cp1252UndefinedBytes();

    void trimProgramCases_data();
    void trimProgramCases();
    void foldAZOnly();
    void compareAZCases();
    void containsAZCases_data();
    void containsAZCases();
    void indexOfAZFrom();

    void leftRightStr_data();
    void leftRightStr();
    void isStrANumber_data();
    void isStrANumber();
    void isDate_data();
    void isDate();
};

void TstTextHelpers::cp1252Encode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ascii") << QStringLiteral("Rossi, 12") << QByteArray("Rossi, 12");
    QTest::newRow("euro") << QStringLiteral("€ 5") << QByteArray("\x80 5");
    QTest::newRow("accented") << QStringLiteral("àèéìòùÀÉ")
                              << QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9\xC0\xC9");
    QTest::newRow("high table") << QStringLiteral("Šœ“”–—™Ÿ")
                                << QByteArray("\x8A\x9C\x93\x94\x96\x97\x99\x9F");
    QTest::newRow("latin-1 upper") << QStringLiteral("\u00A0ÿ°") << QByteArray("\xA0\xFF\xB0");
    QTest::newRow("undefined five")
        << QStringLiteral("\u0081\u008D\u008F\u0090\u009D") << QByteArray("\x81\x8D\x8F\x90\x9D");
    QTest::newRow("not in code page") << QStringLiteral("łα€") << QByteArray("??\x80");
    QTest::newRow("other C1 control") << QStringLiteral("\u0080\u0099") << QByteArray("??");
    QTest::newRow("non-BMP is one ?") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("lone surrogate")
        << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")) << QByteArray("a?b");
    QTest::newRow("nul") << QString(QChar(0)) << QByteArray(1, '\0');
}

void TstTextHelpers::cp1252Encode() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1252::encode(text), bytes);
    // Reading back is checked only when no '?' was written, since '?' stands for a lost character
    // and cannot decode to the original.
    if (!bytes.contains('?'))
        QCOMPARE(Cp1252::decode(bytes), text);
}

// Every byte 0..255 must decode to one character and encode back to itself. The set size of 256
// proves no two bytes share a character. 0x80 must read as U+20AC and 0x9F as U+0178.
void TstTextHelpers::cp1252EveryByteReadsBack() {
    // `Qt::Uninitialized` leaves the contents unset; the loop below writes all 256 bytes before
    // any use.
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    const QString decoded = Cp1252::decode(all);
    QCOMPARE(decoded.size(), 256);
    QCOMPARE(Cp1252::encode(decoded), all);
    // No two bytes read as the same character.
    QCOMPARE(QSet<QChar>(decoded.begin(), decoded.end()).size(), 256);
    QCOMPARE(decoded.at(0x80), QChar(0x20AC));
    QCOMPARE(decoded.at(0x9F), QChar(0x0178));
}

// The five bytes the code page leaves undefined decode to the C1 code points of the same value.
// This matches the "undefined five" encode row, so those bytes survive a round trip.
void TstTextHelpers::cp1252UndefinedBytes() {
    QCOMPARE(Cp1252::decode(QByteArray("\x81\x8D\x8F\x90\x9D")),
             QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
}

// `trimProgram` removes codes 0..32 (blanks, tabs, line ends, other controls) from both ends only.
// Code 33 '!', U+00A0 and U+2003 stay, and so do inner blanks. A text of only such codes becomes
// empty.
void TstTextHelpers::trimProgramCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("blanks") << QStringLiteral("  Mario  ") << QStringLiteral("Mario");
    QTest::newRow("controls") << QStringLiteral("\t\r\n\x01Mario\x1F\n") << QStringLiteral("Mario");
    QTest::newRow("inner kept") << QStringLiteral(" a  b ") << QStringLiteral("a  b");
    QTest::newRow("nbsp kept") << QStringLiteral("\u00A0a\u00A0")
                               << QStringLiteral("\u00A0a\u00A0");
    QTest::newRow("unicode space kept") << QStringLiteral("\u2003a") << QStringLiteral("\u2003a");
    QTest::newRow("all blanks") << QStringLiteral(" \t\n ") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("code 33 kept") << QStringLiteral("!a!") << QStringLiteral("!a!");
}

void TstTextHelpers::trimProgramCases() {
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimProgram(text), trimmed);
}

// Only ASCII letters change case. Accented letters, ß, digits and punctuation pass through, so
// "àbc" becomes "àBC".
void TstTextHelpers::foldAZOnly() {
    QCOMPARE(upperAZ(QStringLiteral("àbc-xyz éß 09")), QStringLiteral("àBC-XYZ éß 09"));
    QCOMPARE(lowerAZ(QStringLiteral("ÀBC-XYZ É 09")), QStringLiteral("Àbc-xyz É 09"));
    QCOMPARE(upperAZ(QStringLiteral("rssmra80a01h501u")), QStringLiteral("RSSMRA80A01H501U"));
}

// `compareAZ` gives 0 when texts match once A–Z is folded, otherwise a sign giving the order. A
// prefix sorts before the longer text, as "ab" before "ABC".
void TstTextHelpers::compareAZCases() {
    QCOMPARE(compareAZ(u"Rossi Mario", u"ROSSI mario"), 0);
    QVERIFY(compareAZ(u"Abc", u"abd") < 0);
    QVERIFY(compareAZ(u"abd", u"ABC") > 0);
    QVERIFY(compareAZ(u"ab", u"ABC") < 0);
    // Folding goes to lower case: '_' (0x5F) sorts before every letter.
    QVERIFY(compareAZ(u"_", u"A") < 0);
    // Accented letters are not folded.
    QVERIFY(compareAZ(u"É", u"é") != 0);
}

// `containsAZ` folds only A–Z. An empty key is never found, not even in an empty text. A key
// longer than the text fails. Every key character counts, a trailing blank included.
void TstTextHelpers::containsAZCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");

    QTest::newRow("folded") << QStringLiteral("Mario Rossi") << QStringLiteral("ROSSI") << true;
    QTest::newRow("middle") << QStringLiteral("Via Roma 12") << QStringLiteral("a r") << true;
    QTest::newRow("absent") << QStringLiteral("Mario") << QStringLiteral("Luigi") << false;
    QTest::newRow("key longer") << QStringLiteral("abc") << QStringLiteral("abcd") << false;
    QTest::newRow("empty key") << QStringLiteral("Mario") << QString() << false;
    QTest::newRow("both empty") << QString() << QString() << false;
    QTest::newRow("accent not folded")
        << QStringLiteral("Città") << QStringLiteral("CITTÀ") << false;
    QTest::newRow("trailing blank counts")
        << QStringLiteral("Rossi") << QStringLiteral("rossi ") << false;
    QTest::newRow("at end") << QStringLiteral("Rossi") << QStringLiteral("SI") << true;
}

void TstTextHelpers::containsAZCases() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QCOMPARE(containsAZ(text, key), found);
}

// `indexOfAZ` returns the first folded match starting at or after the given index, or -1. In this
// line "rossi" is at 0, and "ROSSI" starts at 14 (after "Rossi Mario - "). From 15 nothing
// matches, and an empty key gives -1.
void TstTextHelpers::indexOfAZFrom() {
    const QString line = QStringLiteral("Rossi Mario - ROSSI Luigi");
    QCOMPARE(indexOfAZ(line, u"rossi"), 0);
    QCOMPARE(indexOfAZ(line, u"rossi", 1), 14);
    QCOMPARE(indexOfAZ(line, u"rossi", 15), -1);
    QCOMPARE(indexOfAZ(line, u"", 0), -1);
}

// Rows give the text, a count and the expected left and right cuts. A count at or beyond the
// length returns the whole text, zero gives an empty string, and an empty text stays empty.
void TstTextHelpers::leftRightStr_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    QTest::newRow("short") << QStringLiteral("abc") << 2 << QStringLiteral("ab")
                           << QStringLiteral("bc");
    QTest::newRow("exact") << QStringLiteral("abc") << 3 << QStringLiteral("abc")
                           << QStringLiteral("abc");
    QTest::newRow("beyond") << QStringLiteral("abc") << 5 << QStringLiteral("abc")
                            << QStringLiteral("abc");
    QTest::newRow("nine") << QStringLiteral("abc") << 9 << QStringLiteral("abc")
                          << QStringLiteral("abc");
    QTest::newRow("zero") << QStringLiteral("abc") << 0 << QString() << QString();
    QTest::newRow("max count") << QStringLiteral("abc") << 65535 << QStringLiteral("abc")
                               << QStringLiteral("abc");
    QTest::newRow("empty") << QString() << 3 << QString() << QString();
}

void TstTextHelpers::leftRightStr() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, left);
    QFETCH(QString, right);
    // Both helpers take a `quint16`, so the int column is cast. 65535, the largest value that type
    // holds, must still return the whole text.
    QCOMPARE(LeftStr(text, static_cast<quint16>(count)), left);
    QCOMPARE(RightStr(text, static_cast<quint16>(count)), right);
}

// Only ASCII 0–9 count as digits, and an empty string counts as a number. A blank, a sign, a comma
// or a point fails, as do Arabic-Indic and fullwidth digits.
void TstTextHelpers::isStrANumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("leading zero") << QStringLiteral("0123") << true;
    QTest::newRow("all digits") << QStringLiteral("9876543210") << true;
    QTest::newRow("blank") << QStringLiteral("12 3") << false;
    QTest::newRow("sign") << QStringLiteral("-1") << false;
    QTest::newRow("plus") << QStringLiteral("+1") << false;
    QTest::newRow("comma") << QStringLiteral("1,5") << false;
    QTest::newRow("point") << QStringLiteral("1.5") << false;
    QTest::newRow("arabic-indic digit") << QStringLiteral("1\u0663") << false;
    QTest::newRow("fullwidth digit") << QStringLiteral("\uFF11") << false;
}

void TstTextHelpers::isStrANumber() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(IsStrANumber(text), number);
}

// Accepted dates are day/month/year with slashes, day first, one or two digits for day and month
// and a four-digit year. The date must exist on the calendar: 29/02/2000 passes (divisible by
// 400), 29/02/1900 fails (by 100 only). Year 0, blanks at either end, other separators, signs,
// empty or extra groups and trailing text all fail.
void TstTextHelpers::isDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("date");

    QTest::newRow("leap day 2012") << QStringLiteral("29/02/2012") << true;
    QTest::newRow("no leap day 2013") << QStringLiteral("29/02/2013") << false;
    QTest::newRow("31 April") << QStringLiteral("31/04/2013") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("calendar form") << QStringLiteral("01/02/2013") << true;
    QTest::newRow("one-digit day and month") << QStringLiteral("1/2/2013") << true;
    QTest::newRow("31 December") << QStringLiteral("31/12/2013") << true;
    QTest::newRow("leap 2000") << QStringLiteral("29/02/2000") << true;
    QTest::newRow("no leap 1900") << QStringLiteral("29/02/1900") << false;
    QTest::newRow("day 0") << QStringLiteral("00/01/2013") << false;
    QTest::newRow("month 13") << QStringLiteral("01/13/2013") << false;
    QTest::newRow("month-first order") << QStringLiteral("12/31/2013") << false;
    QTest::newRow("year 0") << QStringLiteral("01/01/0000") << false;
    QTest::newRow("two-digit year") << QStringLiteral("01/01/13") << false;
    QTest::newRow("no year") << QStringLiteral("01/01") << false;
    QTest::newRow("three-digit day") << QStringLiteral("001/01/2013") << false;
    QTest::newRow("leading blank") << QStringLiteral(" 01/01/2013") << false;
    QTest::newRow("trailing blank") << QStringLiteral("01/01/2013 ") << false;
    QTest::newRow("dashes") << QStringLiteral("01-01-2013") << false;
    QTest::newRow("points") << QStringLiteral("01.01.2013") << false;
    QTest::newRow("trailing text") << QStringLiteral("01/01/2013x") << false;
    QTest::newRow("extra group") << QStringLiteral("01/01/2013/1") << false;
    QTest::newRow("signed day") << QStringLiteral("+1/01/2013") << false;
    QTest::newRow("empty day") << QStringLiteral("/01/2013") << false;
}

void TstTextHelpers::isDate() {
    QFETCH(QString, text);
    QFETCH(bool, date);
    QCOMPARE(IsDate(text), date);
}

// Builds `main` running every private slot without a GUI application. The moc include is needed
// because this .cpp declares a `Q_OBJECT` class.
QTEST_GUILESS_MAIN(TstTextHelpers)
#include "tst_texthelpers.moc"
