/*
 * Text helpers for the program's fields: ASCII-only case folding, comparison and search; trimming
 * of blanks and control codes; a check of digit-only texts and of dates in the short date format's
 * order; and the flattening of pasted text onto one line. Case handling changes only A to Z and a
 * to z, so accented and other letters compare and search as they are. IsDate reads the order of
 * day, month and year from FormatSettings' short date pattern on each call.
 */
#include "common/TextHelpers.h"

#include "common/FormatSettings.h"

#include <QDate>

#include <array>

namespace {

constexpr char16_t lowerAZChar(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? c + (u'a' - u'A') : c;
}

constexpr char16_t upperAZChar(char16_t c) {
    return (c >= u'a' && c <= u'z') ? c - (u'a' - u'A') : c;
}

// Maps each UTF-16 code unit on its own, so the output has exactly the input's length.
template <typename Fold> QString mapChars(QStringView text, Fold fold) {
    QString out(text.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = QChar(fold(text[i].unicode()));
    return out;
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The order of day, month and year in a Qt date pattern, by first appearance of d, M, y.
// A pattern missing one of them falls back to day/month/year.
enum class Part { Day, Month, Year };

// Quoted literals are skipped, so "d 'de' MMMM yyyy" reads as day, month, year and not as day,
// day, month. For "yyyy-MM-dd" the order is year, month, day. Repeats of a letter after its first
// appearance count nothing.
std::array<Part, 3> partOrder(const QString &pattern) {
    std::array<Part, 3> order{};
    int found = 0;
    bool seenDay = false, seenMonth = false, seenYear = false;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (quoted || found == 3)
            continue;
        if (c == QLatin1Char('d') && !seenDay) {
            seenDay = true;
            order[found++] = Part::Day;
        } else if (c == QLatin1Char('M') && !seenMonth) {
            seenMonth = true;
            order[found++] = Part::Month;
        } else if (c == QLatin1Char('y') && !seenYear) {
            seenYear = true;
            order[found++] = Part::Year;
        }
    }
    if (found != 3)
        return {Part::Day, Part::Month, Part::Year};
    return order;
}

} // namespace

QStringView trimProgramView(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every code up to 32 counts as blank, tab and control codes included. No character above 32
    // is removed, the no-break space among them.
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

QString trimProgram(QStringView text) {
    return trimProgramView(text).toString();
}

QString upperAZ(QStringView text) {
    return mapChars(text, upperAZChar);
}

QString lowerAZ(QStringView text) {
    return mapChars(text, lowerAZChar);
}

int compareAZ(QStringView a, QStringView b) {
    // Compares folded code units, so "abc" sorts before "ABD", and a text sorts before any longer
    // text it begins, as "ab" before "AbC".
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = lowerAZChar(a[i].unicode());
        const char16_t cb = lowerAZChar(b[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

qsizetype indexOfAZ(QStringView text, QStringView key, qsizetype from) {
    // An empty key finds nothing rather than position 0, so containsAZ is false for it. A from
    // past the end also gives -1, because the loop never starts.
    if (key.isEmpty() || from < 0)
        return -1;
    const char16_t first = lowerAZChar(key[0].unicode());
    for (qsizetype i = from; i + key.size() <= text.size(); ++i) {
        if (lowerAZChar(text[i].unicode()) != first)
            continue;
        qsizetype j = 1;
        while (j < key.size() &&
               lowerAZChar(text[i + j].unicode()) == lowerAZChar(key[j].unicode()))
            ++j;
        if (j == key.size())
            return i;
    }
    return -1;
}

bool containsAZ(QStringView text, QStringView key) {
    return indexOfAZ(text, key) >= 0;
}

QString LeftStr(const QString &S, quint16 Count) {
    // Count is unsigned 16-bit, so at most 65535 characters are taken. A Count past the text's
    // length gives the whole text.
    return S.left(Count);
}

QString RightStr(const QString &S, quint16 Count) {
    return S.right(Count);
}

bool IsStrANumber(QStringView S) {
    // An empty text has no non-digit and returns true. Only 0 to 9 count, so a sign, a blank or a
    // decimal point makes the result false.
    for (const QChar c : S) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

bool IsDate(QStringView S) {
    // Split into exactly three groups of digits separated by '/'.
    std::array<QStringView, 3> groups;
    qsizetype start = 0;
    for (int g = 0; g < 3; ++g) {
        qsizetype end = start;
        while (end < S.size() && isDigit(S[end]))
            ++end;
        // A group may be empty, as the first one in "/1/2", and then fails the size checks below.
        groups[g] = S.mid(start, end - start);
        if (g < 2) {
            if (end >= S.size() || S[end] != QLatin1Char('/'))
                return false;
            start = end + 1;
        } else if (end != S.size()) {
            return false;
        }
    }

    int day = 0, month = 0, year = 0;
    // Groups are read in the pattern's order: with a month-first pattern, the first group is the
    // month. Day and month take 1 or 2 digits and the year exactly 4, so a two-digit year is
    // rejected.
    const std::array<Part, 3> order = partOrder(FormatSettings::shortDateFormat());
    for (int g = 0; g < 3; ++g) {
        const QStringView digits = groups[g];
        const int value = digits.toInt();
        switch (order[g]) {
        case Part::Day:
            if (digits.size() < 1 || digits.size() > 2)
                return false;
            day = value;
            break;
        case Part::Month:
            if (digits.size() < 1 || digits.size() > 2)
                return false;
            month = value;
            break;
        case Part::Year:
            if (digits.size() != 4)
                return false;
            year = value;
            break;
        }
    }
    // Year 0000 does not exist; QDate also rejects it.
    return QDate::isValid(year, month, day);
}

bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

namespace {

// A character of a word: a line break between two of them becomes a blank; beside a blank or
// a tab, or at either end of the text, it becomes nothing.
bool inWord(QChar c) {
    return c != u' ' && c != u'\t' && !isLineBreak(c);
}

} // namespace

QString pastedOnOneLine(QStringView before, QStringView pasted, QStringView after, bool number) {
    if (number) {
        // For a number, blanks, tabs and line breaks at either end of the paste are dropped first,
        // so they never become a leading or trailing blank.
        const auto around = [](QChar c) { return c == u' ' || c == u'\t' || isLineBreak(c); };
        while (!pasted.isEmpty() && around(pasted.front()))
            pasted = pasted.sliced(1);
        while (!pasted.isEmpty() && around(pasted.back()))
            pasted.chop(1);
    }
    QString put;
    put.reserve(pasted.size());
    for (qsizetype i = 0; i < pasted.size();) {
        if (!isLineBreak(pasted[i])) {
            put += pasted[i++];
            continue;
        }
        qsizetype end = i;
        // A whole run, such as "\r\n" or several empty lines, becomes at most one blank.
        while (end < pasted.size() && isLineBreak(pasted[end]))
            ++end;
        // The characters on either side of the run in the edit's resulting text; none at its
        // start or end.
        const QStringView left = !put.isEmpty() ? QStringView(put) : before;
        const QStringView right = end < pasted.size() ? pasted.sliced(end) : after;
        // So "a\r\nb" gives "a b", and "a \nb" gives "a b" with no second blank. A paste of "\nb"
        // after an edit ending in "x" gives " b".
        if (!left.isEmpty() && !right.isEmpty() && inWord(left.back()) && inWord(right.front()))
            put += u' ';
        i = end;
    }
    return put;
}
