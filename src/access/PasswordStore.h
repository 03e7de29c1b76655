#pragma once

#include <QString>
#include <stdexcept>

// The password store "unins000.dll" in the program folder: an INI text whose section
// "Accesso", key "Valore", holds the enciphered access password. The program reads and
// rewrites it but never creates it: the installation supplies it.
namespace PasswordStore {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString path();

// The stored (enciphered) value; empty when the store or the key is missing. Throws
// StoreError when the store exists but cannot be read.
QString readValue();

// Replaces the stored value, keeping the store's other sections and keys. The store is
// rewritten atomically; throws StoreError (and changes nothing) when it is missing or
// cannot be written.
void writeValue(const QString &value);

// The store's text with the value set: [Accesso] / Valore=, other sections and keys kept,
// comment and blank lines dropped.
QByteArray withValue(const QByteArray &store, const QString &value);

// The value of section "Accesso", key "Valore" in a store's text (names matched without
// regard to case); empty when absent.
QString valueIn(const QByteArray &store);

} // namespace PasswordStore
