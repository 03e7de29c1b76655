/*
 * Turns a password into hexadecimal text and back under a 16-bit running key. The low byte of each
 * character is XORed with the key's high byte, and that cipher byte, not the plain one, moves the
 * key on, so Encripta and Desencripta step through the same keys. fitsCipher tells whether a
 * password survives the round trip.
 */
#include "access/Crypt.h"

namespace {

constexpr quint16 startKey = 5093;
constexpr quint16 keyFactor = 48902;
constexpr quint16 keyIncrement = 39814;
constexpr qsizetype maxCipherLength = 255;

// The key moves on with the cipher byte, so both directions advance it identically.
quint16 nextKey(quint16 key, quint8 cipherByte) {
    // The sum and product run in 32 bits and the cast keeps the low 16, so the key wraps modulo
    // 65536.
    return static_cast<quint16>((static_cast<quint32>(cipherByte) + key) * keyFactor +
                                keyIncrement);
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

QString TCrypt::Encripta(const QString &text) {
    static const char digits[] = "0123456789ABCDEF";
    QString result;
    result.reserve(text.size() * 2);
    quint16 key = startKey;
    for (const QChar c : text) {
        // Only the low byte of each code is kept, so wider characters lose data. With startKey
        // 5093 the first key byte is 19, so 'A' (65) gives 65 ^ 19 = 82, written "52".
        const auto b = static_cast<quint8>((c.unicode() & 0xFF) ^ (key >> 8));
        result += QLatin1Char(digits[b >> 4]);
        result += QLatin1Char(digits[b & 0x0F]);
        key = nextKey(key, b);
    }
    return result;
}

QString TCrypt::Desencripta(const QString &hex) {
    // An odd trailing digit is dropped: "52A" gives n = 1. Empty text gives an empty password.
    const qsizetype n = hex.size() / 2;
    // Every pair is checked before anything is deciphered, as a damaged value must not
    // give half a password.
    QByteArray cipher(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        const int high = hexDigit(hex.at(2 * i));
        const int low = hexDigit(hex.at(2 * i + 1));
        if (high < 0 || low < 0)
            throw CryptError("'" + hex.mid(2 * i, 2).toStdString() +
                             "' is not a valid hexadecimal number");
        cipher[i] = static_cast<char>(high * 16 + low);
    }

    QString result;
    result.reserve(n);
    quint16 key = startKey;
    for (const char byte : std::as_const(cipher)) {
        const auto b = static_cast<quint8>(byte);
        // Each cipher byte gives one character with a code from 0 to 255, so the result has
        // exactly n characters.
        result += QChar(static_cast<char16_t>(b ^ (key >> 8)));
        key = nextKey(key, b);
    }
    return result;
}

bool TCrypt::fitsCipher(const QString &password) {
    if (password.size() > maxCipherLength)
        return false;
    for (const QChar c : password)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}
