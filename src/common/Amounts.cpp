/*
 * Converts between amount text with a decimal separator and numbers. textToFloat and
 * floatToTextGeneral go through double: they parse the text by hand into the C form and format the
 * digits of std::to_chars, so neither depends on the C locale. NormalizzaImporto chains them with
 * Rounder and completaDecimali to produce the stored text of an amount edit. amountToCents and
 * centsToAmount work in integer cents instead, with explicit overflow checks, for sums that must
 * be exact.
 */
#include "common/Amounts.h"

#include "common/TextHelpers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

double Rounder(double X, int D) {
    long double factor = 1.0L;
    for (int i = 0; i < D; ++i)
        factor *= 10.0L;
    // Example: 12.3456 with 2 gives 1234.56 + 0.5 = 1235.06, truncated to 1235 and divided back to
    // 12.35; the product and sum are taken in long double, which is wider than double on some
    // platforms.
    const long double shifted = std::trunc(static_cast<long double>(X) * factor + 0.5L);
    return static_cast<double>(shifted / factor);
}

std::optional<double> textToFloat(const QString &typed, QChar decimal) {
    const QString text = trimProgram(typed);
    qsizetype i = 0;
    const qsizetype end = text.size();

    // Rewritten in the C form for std::from_chars, which ignores the C library's locale.
    std::string c;
    c.reserve(end - i + 1);
    // The text is rebuilt character by character because from_chars rejects a leading '+' and
    // knows only '.' as the separator; a '+' is therefore dropped and a '-' copied.
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            c.push_back('-');
        ++i;
    }
    int digits = 0;
    bool separator = false;
    // Example with decimal ',': "-12,5e3" becomes "-12.5e3" and reads as -12500. A second
    // separator ends this loop and then fails the i != end test.
    for (; i < end; ++i) {
        const QChar ch = text[i];
        if (isDigit(ch)) {
            c.push_back(static_cast<char>(ch.unicode()));
            ++digits;
        } else if (ch == decimal && !separator) {
            separator = true;
            c.push_back('.');
        } else {
            break;
        }
    }
    // digits counts only mantissa digits, so "," alone, or "e5" with no mantissa, gives nothing.
    if (digits == 0)
        return std::nullopt;
    if (i < end && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        c.push_back('e');
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            c.push_back(static_cast<char>(text[i].unicode()));
            ++i;
        }
        int expDigits = 0;
        for (; i < end && isDigit(text[i]); ++i, ++expDigits)
            c.push_back(static_cast<char>(text[i].unicode()));
        // "1e" and "1e+" have no exponent digits and are refused rather than read as 1.
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;

    double value = 0;
    const auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), value);
    // from_chars reports values out of range, such as "1e400", through ec; isfinite turns away
    // anything that still came back infinite.
    if (ec != std::errc() || ptr != c.data() + c.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString floatToTextGeneral(double value, QChar decimal) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0"); // negative zero too

    // 15 significant digits, rounded once: "d.dddddddddddddde±x".
    char buffer[64];
    // Example: 1234.5 gives "1.23450000000000e+03". The digits become "123450000000000" and the
    // exponent is 3.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string sci(buffer, result.ptr);
    const bool negative = sci.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t k = mantissaStart; k < ePos; ++k) {
        if (sci[k] != '.')
            digits.push_back(sci[k]);
    }
    const int exponent = std::stoi(sci.substr(ePos + 1));
    // At least one digit is kept, so 1234.5 trims to "12345" and 1.0 to "1", never to an empty
    // string.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out;
    if (negative)
        out += QLatin1Char('-');
    const int count = static_cast<int>(digits.size());
    // Example: 1e15 has exponent 15 and prints "1E15"; 0.000001 has exponent -6 and prints "1E-6".
    // QString::number writes a negative exponent with its minus and a positive one with no plus.
    if (exponent >= 15 || exponent < -5) {
        out += QLatin1Char(digits[0]);
        if (count > 1) {
            out += decimal;
            out += QLatin1String(digits.data() + 1, count - 1);
        }
        out += QLatin1Char('E');
        out += QString::number(exponent);
    } else if (exponent < 0) {
        out += QLatin1Char('0');
        out += decimal;
        out += QString(-exponent - 1, QLatin1Char('0'));
        out += QLatin1String(digits.data(), count);
    } else {
        const int whole = exponent + 1;
        // Example: 1200 has digits "12" and exponent 3, so whole is 4 and two zeros are padded to
        // give "1200". 1234.5 splits after four digits into "1234,5".
        if (count <= whole) {
            out += QLatin1String(digits.data(), count);
            out += QString(whole - count, QLatin1Char('0'));
        } else {
            out += QLatin1String(digits.data(), whole);
            out += decimal;
            out += QLatin1String(digits.data() + whole, count - whole);
        }
    }
    return out;
}

QString completaDecimali(const QString &text) {
    QString out = text;
    // The test looks for a literal comma. "12" becomes "12,00", which then fails the single-digit
    // test and stays. "12,5" becomes "12,50". "12,345" passes unchanged.
    if (!out.contains(QLatin1Char(',')))
        out += QLatin1String(",00");
    const qsizetype n = out.size();
    if (n >= 2 && out[n - 2] == QLatin1Char(',') && isDigit(out[n - 1]))
        out = trimProgram(out) + QLatin1Char('0');
    return out;
}

QString NormalizzaImporto(const QString &text, int decimals) {
    const QString zero = QStringLiteral("0,00");
    if (trimProgram(text).isEmpty())
        return zero;
    // Example: "7" reads as 7, is written "7" and completed to "7,00"; "abc" fails here and gives
    // "0,00", the same as a blank text.
    const std::optional<double> value = textToFloat(text);
    if (!value)
        return zero;
    return completaDecimali(floatToTextGeneral(Rounder(*value, decimals)));
}

std::optional<qint64> amountToCents(const QString &typed) {
    const QString text = trimProgram(typed);
    qsizetype i = 0;
    const qsizetype end = text.size();

    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Magnitude in cents, built in unsigned arithmetic with an overflow check.
    constexpr quint64 limit = static_cast<quint64>(std::numeric_limits<qint64>::max());
    quint64 whole = 0;
    int digits = 0;
    for (; i < end && isDigit(text[i]); ++i, ++digits) {
        // Checked before each step so that whole * 10 + 9 stays within qint64's maximum and the
        // multiplication can never wrap.
        if (whole > (limit - 9) / 10)
            return std::nullopt;
        whole = whole * 10 + (text[i].unicode() - u'0');
    }
    quint64 fraction = 0; // the first two decimals, in cents
    int places = 0;
    bool roundUp = false;
    // Only a comma is accepted here, whatever the program's decimal separator is.
    if (i < end && text[i] == QLatin1Char(',')) {
        // digits also counts decimals, so ",05" is a valid 5 cents. Only the third decimal decides
        // rounding, and later ones are read and ignored: "1,005" gives 101 cents and "1,0049"
        // gives 100.
        for (++i; i < end && isDigit(text[i]); ++i, ++places, ++digits) {
            const int d = text[i].unicode() - u'0';
            if (places < 2)
                fraction = fraction * 10 + d;
            else if (places == 2)
                roundUp = d >= 5;
        }
    }
    if (i != end || digits == 0)
        return std::nullopt;
    if (places == 1)
        fraction *= 10; // ",5" is 50 cents
    const quint64 below = fraction + (roundUp ? 1 : 0);
    // Same guard for whole * 100 + below. The magnitude never exceeds qint64's maximum, so
    // negating it below is always defined.
    if (whole > (limit - below) / 100)
        return std::nullopt;
    const quint64 cents = whole * 100 + below;
    const qint64 signedCents = static_cast<qint64>(cents);
    // The sign is applied after the magnitude is rounded, so "-1,005" gives -101: half away from
    // zero.
    return negative ? -signedCents : signedCents;
}

QString centsToAmount(qint64 cents) {
    const bool negative = cents < 0;
    // -(cents + 1) + 1 takes the magnitude without negating the lowest qint64, which has no
    // positive counterpart. For -5 it gives 4 + 1 = 5.
    const quint64 magnitude =
        negative ? static_cast<quint64>(-(cents + 1)) + 1 : static_cast<quint64>(cents);
    const quint64 fraction = magnitude % 100;
    QString out;
    if (negative)
        out += QLatin1Char('-');
    out += QString::number(magnitude / 100);
    out += QLatin1Char(',');
    // Example: -5 cents gives whole part 0 and fraction 5, padded to "05": "-0,05".
    if (fraction < 10)
        out += QLatin1Char('0');
    out += QString::number(fraction);
    return out;
}
