#pragma once

#include <QStringView>

#include <array>
#include <cstdint>

// The check letter of an Italian fiscal code (codice fiscale): the 16th character is worked
// out from the first 15 with the published values of characters in odd and in even places.

// Values indexed by character code from '0' (index 0) to 'Z' (index 42). The seven
// characters between '9' and 'A' (':' to '@') have no published value and count 0.
inline constexpr std::array<std::uint8_t, 43> ValoriDispari{
    1,  0,  5, 7, 9, 13, 15, 17, 19, 21,             // 0-9
    0,  0,  0, 0, 0, 0,  0,                          // : ; < = > ? @
    1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18, // A-M
    20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23, // N-Z
};
inline constexpr std::array<std::uint8_t, 43> ValoriPari{
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,              // 0-9
    0,  0,  0,  0,  0,  0,  0,                          // : ; < = > ? @
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, // A-M
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, // N-Z
};

// True when code is 16 characters, each from '0' to 'Z', and the 16th is the check letter
// of the first 15. Anything else (another length, a lower-case letter, a blank, an accented
// letter) is false, so callers may pass the text as the user wrote it after upper-casing.
bool CheckCF(QStringView code);
