#include "common/Conversions.h"

#include "common/FormatSettings.h"
#include "common/TextHelpers.h"

#include <limits>

namespace Conversions {

std::optional<QDate> strToDate(QStringView text) {
    if (!IsDate(text))
        return std::nullopt;
    // IsDate has checked the shape: three groups of digits between two '/', in the order
    // of the short date format. Taking them apart directly keeps long lists quick.
    const QString pattern = FormatSettings::shortDateFormat();
    qsizetype at[3] = {pattern.indexOf(QLatin1Char('d')), pattern.indexOf(QLatin1Char('M')),
                       pattern.indexOf(QLatin1Char('y'))};
    // A pattern without all three parts reads day, month, year, as IsDate does.
    if (at[0] < 0 || at[1] < 0 || at[2] < 0) {
        at[0] = 0;
        at[1] = 1;
        at[2] = 2;
    }
    const qsizetype firstSlash = text.indexOf(QLatin1Char('/'));
    const qsizetype secondSlash = text.indexOf(QLatin1Char('/'), firstSlash + 1);
    const int groups[3] = {text.left(firstSlash).toInt(),
                           text.mid(firstSlash + 1, secondSlash - firstSlash - 1).toInt(),
                           text.mid(secondSlash + 1).toInt()};
    // The group of each part is its rank among the three positions in the pattern.
    const auto group = [&at, &groups](int part) {
        int rank = 0;
        for (int other = 0; other < 3; ++other)
            rank += at[other] < at[part] ? 1 : 0;
        return groups[rank];
    };
    const QDate date(group(2), group(1), group(0));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<int> strToInt(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace Conversions
