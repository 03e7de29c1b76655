#pragma once

#include <QString>
#include <QStringView>

// The MOD 97-10 check of an IBAN (ISO 7064, as ISO 13616 uses it): the account part
// followed by the country code and check digits, letters turned into numbers, must leave
// the remainder 1 when divided by 97.

// Removes every blank (code 32) and tells whether CalculateDigits of the rest is 1.
bool CheckIBAN(QStringView text);

// The remainder modulo 97 of the IBAN's check string (0 to 96): the text upper-cased (A-Z),
// a leading "IBAN" dropped, its first four characters moved to the end and its letters
// turned into numbers. 0 when that string holds anything but digits, or is empty.
int CalculateDigits(QStringView text);

// Every letter 'A'-'Z' replaced by its value in two digits ('A' = 10 ... 'Z' = 35); other
// characters stay as they are.
QString ChangeAlpha(QStringView text);
