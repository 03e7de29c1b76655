#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The choices of the report's parameters window: a day and a month for each end of the
// period, picked from fixed lists, and the year typed beside them.
namespace ReportParameters {

// "01" to "31", the items of the two day lists.
const QStringList &dayItems();
// "Gennaio" to "Dicembre", the items of the two month lists.
const QStringList &monthItems();

// True when the trimmed text is exactly one of "01" to "31".
bool isDayText(const QString &day);
// The two digits of the month ("03" for "Marzo"), the text compared trimmed and with its
// letters A-Z lower-cased, so "MARZO" is March too; nothing for any other text.
std::optional<QString> monthDigits(const QString &month);

// "dd/mm/yyyy" from the trimmed day, the month's digits and the trimmed year; empty when
// the month is none of the twelve. Whether the date exists is the caller's test.
QString dateText(const QString &day, const QString &month, const QString &year);

} // namespace ReportParameters
