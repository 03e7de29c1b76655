#pragma once

#include <QString>

#include <stdexcept>

// Raised by TCrypt::Desencripta when a stored value holds a pair that is not hexadecimal.
class CryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The password cipher: a password becomes upper-case hexadecimal text, two digits per
// character, under a 16-bit running key that every call starts afresh.
class TCrypt {
public:
    static QString Encripta(const QString &text);
    // Throws CryptError on a pair that is not a hexadecimal number; an odd last digit is
    // ignored and lower-case digits are accepted.
    static QString Desencripta(const QString &hex);

    // Whether a password comes back unchanged from the store: at most 255 characters,
    // each with a code up to 255. Longer texts or wider codes are refused before storing.
    static bool fitsCipher(const QString &password);
};
