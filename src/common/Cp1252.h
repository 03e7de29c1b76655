#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every text stored in the archives. Our own table: the
// ICU route writes 0x1A for a character it cannot map, and the archives need "?".
namespace Cp1252 {

// One byte per Unicode code point; a code point the code page cannot hold becomes '?'
// (a character outside the BMP, two UTF-16 units, is one '?'). U+0081, U+008D, U+008F,
// U+0090 and U+009D give back the five bytes the code page leaves undefined.
QByteArray encode(QStringView text);

// Every byte reads back: the five undefined bytes read as the C1 controls of the same
// value, so decode(encode(decode(b))) == decode(b) for any byte string b.
QString decode(QByteArrayView bytes);

// The character that byte b stands for.
char16_t toUnicode(unsigned char b);

} // namespace Cp1252
