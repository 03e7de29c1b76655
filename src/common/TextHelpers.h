#pragma once

#include <QString>
#include <QStringView>

// Small text and date helpers shared by both archives and their windows.

// Removes leading and trailing characters of code 32 or less (blanks and control
// characters), and nothing else: unlike QString::trimmed(), a no-break space or another
// Unicode space stays.
QString trimProgram(QStringView text);
// The same, as a view into text.
QStringView trimProgramView(QStringView text);

// Upper- or lower-cases the letters a-z / A-Z only; accented and other letters stay.
QString upperAZ(QStringView text);
QString lowerAZ(QStringView text);

// Compares two texts with the letters A-Z folded to a-z, code unit by code unit; every
// other character compares by its code. Negative, zero or positive like QString::compare.
// Used to sort list rows.
int compareAZ(QStringView a, QStringView b);

// True when key occurs in text, the letters A-Z folded to a-z on both sides. An empty key
// matches nothing (search filters and find-next rely on it), unlike QString::contains("").
bool containsAZ(QStringView text, QStringView key);

// Position of key in text from position from (0-based), A-Z folded; -1 when not found or
// when key is empty.
qsizetype indexOfAZ(QStringView text, QStringView key, qsizetype from = 0);

// The first min(Count, length) characters of S; Count 0 gives the empty text.
QString LeftStr(const QString &S, quint16 Count);
// The last min(Count, length) characters of S.
QString RightStr(const QString &S, quint16 Count);

// True when every character of S is a digit 0-9; the empty text is a number.
bool IsStrANumber(QStringView S);

// True when S is a date in the program-wide short date format (FormatSettings): day, month
// and year in the format's order, separated by '/', the program's only date separator.
// Day and month take one or two digits (1/2/2013 is the 1st of February, as the calendar's
// 01/02/2013); the year takes exactly four digits, so a two-digit or missing year is not a
// date. S is not trimmed: blanks or other characters anywhere make it no date. The day must
// exist in its month and year (29/02/2013 and 31/04/2013 are not dates).
bool IsDate(QStringView S);

// A line break in plain text: CR, LF, VT, FF, and Unicode's next-line, line and paragraph
// separators.
bool isLineBreak(QChar c);

// The text that a paste or a drop puts into a one-line edit, between before and after, the
// edit's text on either side of where it goes. Each run of line breaks in pasted (CR LF, CR,
// LF, VT, FF, and Unicode's next-line, line and paragraph separators) becomes one blank
// where it falls between two words, and goes where it would stand at the start or the end
// of the edit's text, or beside a blank or a tab. For a number or an amount, the blanks and
// tabs around the pasted value go too.
QString pastedOnOneLine(QStringView before, QStringView pasted, QStringView after, bool number);
