/*
 * Checks TCrypt's cipher against hand-worked vectors and its properties. Each character becomes
 * two upper-case hex digits from a running key, so changing one character leaves the earlier pairs
 * untouched. Deciphering accepts lower case and drops a lone last digit, but throws CryptError on
 * any pair that is not two hex digits. Every byte value, and texts longer than 255 characters,
 * round-trip. fitsCipher accepts texts of up to 255 characters whose codes are at most 255.
 */
#include "access/Crypt.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Gives one character per code from first to last inclusive, so textOfCodes(0, 254) has 255
// characters.
QString textOfCodes(int first, int last) {
    QString text;
    for (int code = first; code <= last; ++code)
        text += QChar(static_cast<char16_t>(code));
    return text;
}

} // namespace

class TestCrypt : public QObject {
    Q_OBJECT

private slots:
    void knownVectors_data();
    void knownVectors();
    void oneChangedCharacterKeepsEarlierPairs();
    void decipherAcceptsOddLengthAndLowerCase_data();
    void decipherAcceptsOddLengthAndLowerCase();
    void decipherRejectsNonHexPairs_data();
    void decipherRejectsNonHexPairs();
    void everyByteValueRoundTrips();
    void textsBeyond255CharactersAreWhole();
    void fitsCipher_data();
    void fitsCipher();
};

// Worked by hand from the algorithm: key starts at 5093 = 0x13E5; each byte is
// (code & 0xFF) XOR (key >> 8); then key = ((byte + key) * 48902 + 39814) mod 65536.
//
// "A": key >> 8 = 0x13; 0x41 XOR 0x13 = 0x52                                   -> "52"
//      key = (82 + 5093) * 48902 + 39814 = 253107664; 253107664 - 3862 * 65536 = 7632
// "B": 7632 = 0x1DD0, key >> 8 = 0x1D; 0x42 XOR 0x1D = 0x5F                    -> "5F"
//      key = (95 + 7632) * 48902 + 39814 = 377905568; 377905568 - 5766 * 65536 = 24992
// "C": 24992 = 0x61A0, key >> 8 = 0x61; 0x43 XOR 0x61 = 0x22                   -> "22"
// "é" (0xE9) as first character: 0xE9 XOR 0x13 = 0xFA                          -> "FA"
// U+0141 keeps its low byte 0x41 only, so it enciphers as "A" does.
void TestCrypt::knownVectors_data() {
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("deciphersBack");

    // An empty text enciphers to an empty string and deciphers back to it.
    QTest::newRow("empty") << QString() << QString() << true;
    QTest::newRow("one character") << QStringLiteral("A") << QStringLiteral("52") << true;
    QTest::newRow("two characters") << QStringLiteral("AB") << QStringLiteral("525F") << true;
    QTest::newRow("three characters") << QStringLiteral("ABC") << QStringLiteral("525F22") << true;
    QTest::newRow("code above 127") << QStringLiteral("\u00E9") << QStringLiteral("FA") << true;
    // Deciphering "52" gives back "A", U+0041, not U+0141, because the high byte is lost; so this
    // row skips the way back.
    QTest::newRow("code above 255 uses its low byte")
        << QStringLiteral("\u0141") << QStringLiteral("52") << false;
}

void TestCrypt::knownVectors() {
    QFETCH(QString, plain);
    QFETCH(QString, hex);
    QFETCH(bool, deciphersBack);

    QCOMPARE(TCrypt::Encripta(plain), hex);
    if (deciphersBack)
        QCOMPARE(TCrypt::Desencripta(hex), plain);
}

void TestCrypt::oneChangedCharacterKeepsEarlierPairs() {
    const QString password = QStringLiteral("BENVENUTOADMIN");
    const QString original = TCrypt::Encripta(password);
    // Each position in turn becomes '#'. The key at position i depends only on the bytes before
    // it, so the first 2*i digits must match. The same key XORed with a different byte must change
    // pair i.
    for (qsizetype i = 0; i < password.size(); ++i) {
        QString changed = password;
        changed[i] = QLatin1Char('#');
        const QString cipher = TCrypt::Encripta(changed);
        QCOMPARE(cipher.size(), original.size());
        QCOMPARE(cipher.left(2 * i), original.left(2 * i));
        QVERIFY2(cipher.mid(2 * i, 2) != original.mid(2 * i, 2), qPrintable(changed));
    }
}

void TestCrypt::decipherAcceptsOddLengthAndLowerCase_data() {
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("plain");

    // A lone last digit is dropped before any check, so "52Z" still gives "A" and "5" gives an
    // empty text.
    QTest::newRow("odd last digit dropped") << QStringLiteral("525F2") << QStringLiteral("AB");
    QTest::newRow("single digit") << QStringLiteral("5") << QString();
    QTest::newRow("odd last digit not even hex") << QStringLiteral("52Z") << QStringLiteral("A");
    QTest::newRow("lower-case digits") << QStringLiteral("525f22") << QStringLiteral("ABC");
    QTest::newRow("lower-case high byte") << QStringLiteral("fa") << QStringLiteral("\u00E9");
}

void TestCrypt::decipherAcceptsOddLengthAndLowerCase() {
    QFETCH(QString, hex);
    QFETCH(QString, plain);
    QCOMPARE(TCrypt::Desencripta(hex), plain);
}

void TestCrypt::decipherRejectsNonHexPairs_data() {
    QTest::addColumn<QString>("hex");

    // Each row holds a pair that is not two ASCII hex digits. Blanks, a sign and full-width digits
    // are refused rather than read leniently, and a bad pair after good ones still throws.
    QTest::newRow("letter beyond F") << QStringLiteral("0G");
    QTest::newRow("leading blank") << QStringLiteral(" 1");
    QTest::newRow("trailing blank") << QStringLiteral("1 ");
    QTest::newRow("sign") << QStringLiteral("-1");
    QTest::newRow("bad pair after good ones") << QStringLiteral("525Fx2");
    QTest::newRow("full-width digit") << QStringLiteral("\uFF10\uFF11");
}

void TestCrypt::decipherRejectsNonHexPairs() {
    QFETCH(QString, hex);
    QVERIFY_THROWS_EXCEPTION(CryptError, TCrypt::Desencripta(hex));
}

void TestCrypt::everyByteValueRoundTrips() {
    static const QRegularExpression upperHex(QStringLiteral("^[0-9A-F]*$"));
    // Two texts at the length limit: codes 0..254 and codes 1..255.
    for (const QString &text : {textOfCodes(0, 254), textOfCodes(1, 255)}) {
        QCOMPARE(text.size(), 255);
        const QString cipher = TCrypt::Encripta(text);
        QCOMPARE(cipher.size(), 510);
        QVERIFY(upperHex.match(cipher).hasMatch());
        QCOMPARE(TCrypt::Desencripta(cipher), text);
        // The same text must come back from the lower-cased cipher, which checks case-insensitive
        // reading over all 256 byte values across the two texts.
        QCOMPARE(TCrypt::Desencripta(cipher.toLower()), text);
    }
    // A lone NUL character round-trips too, so code 0 does not cut the text short.
    QCOMPARE(TCrypt::Desencripta(TCrypt::Encripta(QString(QChar(0)))), QString(QChar(0)));
}

void TestCrypt::textsBeyond255CharactersAreWhole() {
    const QString text = textOfCodes(32, 126).repeated(4); // 380 characters
    const QString cipher = TCrypt::Encripta(text);
    QCOMPARE(cipher.size(), 2 * text.size());
    // The running key carries on past position 255 instead of restarting.
    QCOMPARE(cipher.left(510), TCrypt::Encripta(text.left(255)));
    // The full 380-character cipher deciphers back whole.
    QCOMPARE(TCrypt::Desencripta(cipher), text);
}

void TestCrypt::fitsCipher_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("fits");

    QTest::newRow("empty") << QString() << true;
    // The limits sit at 255 characters and at code 255; one more of either fails.
    QTest::newRow("255 characters") << QString(255, QLatin1Char('X')) << true;
    QTest::newRow("256 characters") << QString(256, QLatin1Char('X')) << false;
    QTest::newRow("code 255") << QStringLiteral("ab\u00FF") << true;
    QTest::newRow("code 256") << QStringLiteral("ab\u0100") << false;
    // The euro sign, U+20AC, has a code above 255.
    QTest::newRow("euro sign") << QStringLiteral("10\u20AC") << false;
}

void TestCrypt::fitsCipher() {
    QFETCH(QString, password);
    QFETCH(bool, fits);
    QCOMPARE(TCrypt::fitsCipher(password), fits);
}

// QTEST_GUILESS_MAIN builds a QCoreApplication; the cipher needs no widgets.
QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
