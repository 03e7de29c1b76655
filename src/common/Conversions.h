#pragma once

#include <QDate>
#include <QStringView>

#include <optional>

// The text-to-date and text-to-integer conversions that the lists use to read dates and
// day counts stored as text. A text that does not convert gives no value.
namespace Conversions {

// A date in the program-wide short date format, with exactly the texts that IsDate accepts
// (not trimmed).
std::optional<QDate> strToDate(QStringView text);

// A whole number: optional leading blanks, an optional sign, then decimal digits only,
// within the range of int. Trailing blanks, an empty text or a lone sign do not convert.
std::optional<int> strToInt(QStringView text);

} // namespace Conversions
