// The password store reader: any file content gives a value or none, a value set in it
// reads back, and deciphering either succeeds or fails with the cipher's own error.
#include "FuzzCheck.h"

#include "access/Crypt.h"
#include "access/PasswordStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray store = fuzzBytes(data, size);
    const QString value = PasswordStore::valueIn(store);
    const QString hex = QStringLiteral("0A1B2C");
    FUZZ_CHECK(PasswordStore::valueIn(PasswordStore::withValue(store, hex)) == hex);
    try {
        const QString password = TCrypt::Desencripta(value);
        FUZZ_CHECK(password.size() == value.size() / 2);
        if (TCrypt::fitsCipher(password))
            FUZZ_CHECK(TCrypt::Desencripta(TCrypt::Encripta(password)) == password);
    } catch (const CryptError &) {
        // A damaged store: the password windows report it.
    }
    return 0;
}
