#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// The program-wide short date format and decimal separator. They start as the system
// gives them; every window with a create handler sets them to "dd/MM/yyyy" and ",", and
// the start menu, created second, does so before the first window is shown.
namespace FormatSettings {

// Qt date pattern of the short date format.
QString shortDateFormat();
QChar decimalSeparator();

// What every create handler does first.
void applyProgramFormats();
// Tests only: back to the values the system gives.
void resetToSystem();

// A date written in the short date format.
QString formatDate(const QDate &date);
// The time of day written as the long time format ("hh:mm:ss").
QString formatLongTime(const QTime &time);

} // namespace FormatSettings
