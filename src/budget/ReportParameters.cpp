/*
 * Supplies the fixed day and month lists of the parameters window and turns a picked day, a month
 * and a typed year into "dd/mm/yyyy". A month's digits come from its position: its index in the
 * month list picks the day item at the same index, so "Marzo", at index 2, gives "03".
 */
#include "budget/ReportParameters.h"

#include "common/TextHelpers.h"

namespace ReportParameters {

const QStringList &dayItems() {
    // Built on the first call and kept. Zero-padding to two digits gives "01" to "31".
    static const QStringList days = [] {
        QStringList items;
        for (int day = 1; day <= 31; ++day)
            items << QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
        return items;
    }();
    return days;
}

const QStringList &monthItems() {
    static const QStringList months = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return months;
}

bool isDayText(const QString &day) {
    return dayItems().contains(trimProgram(day));
}

std::optional<QString> monthDigits(const QString &month) {
    const QString key = trimProgram(lowerAZ(month));
    const QStringList &months = monthItems();
    // The day list doubles as the month numbers, since its first twelve items are "01" to "12".
    for (qsizetype i = 0; i < months.size(); ++i)
        if (lowerAZ(months[i]) == key)
            return dayItems()[i];
    return std::nullopt;
}

QString dateText(const QString &day, const QString &month, const QString &year) {
    const std::optional<QString> digits = monthDigits(month);
    if (!digits)
        return QString();
    // The day and year are only trimmed, not checked or padded: day "5", "Marzo" and "2024" give
    // "5/03/2024".
    return trimProgram(day) + QLatin1Char('/') + *digits + QLatin1Char('/') + trimProgram(year);
}

} // namespace ReportParameters
