/*
 * Keeps the program-wide date pattern and decimal separator in one function-local static, filled
 * from the system locale on first use. applyProgramFormats overwrites them with fixed values and
 * resetToSystem reads the locale again. formatDate looks the pattern up on each call, so it
 * follows whichever setting was made last.
 */
#include "common/FormatSettings.h"

#include <QLocale>
#include <QTime>

namespace {
struct Settings {
    QString dateFormat;
    QChar decimal;
};

Settings systemSettings() {
    const QLocale system = QLocale::system();
    QString decimal = system.decimalPoint();
    return {system.dateFormat(QLocale::ShortFormat),
            decimal.isEmpty() ? QLatin1Char('.') : decimal.at(0)};
}

Settings &current() {
    static Settings settings = systemSettings();
    return settings;
}
} // namespace

namespace FormatSettings {

QString shortDateFormat() {
    return current().dateFormat;
}

QChar decimalSeparator() {
    return current().decimal;
}

void applyProgramFormats() {
    current().dateFormat = QStringLiteral("dd/MM/yyyy");
    current().decimal = QLatin1Char(',');
}

void resetToSystem() {
    current() = systemSettings();
}

QString formatDate(const QDate &date) {
    return date.toString(shortDateFormat());
}

QString formatLongTime(const QTime &time) {
    return time.toString(QStringLiteral("hh:mm:ss"));
}

} // namespace FormatSettings
