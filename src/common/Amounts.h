#pragma once

#include <QChar>
#include <QString>

#include <optional>

#include "common/FormatSettings.h"

// Numbers and amounts as the program reads and writes them: text with a decimal comma, no
// thousands separator. Sums of amounts are done in integer cents, never in binary floats.

// Int(X * F + 0.5) / F with F = 10^D (F = 1 for D <= 0), Int dropping the fraction toward
// zero, computed in extended precision and stored as a double. So 1.005 with 2 gives 1.00
// (its double lies just below the half) and -5 with 2 gives -4.99.
double Rounder(double X, int D);

// Text to number with the given decimal separator: optional blanks (codes <= 32) around,
// an optional sign, digits with at most one separator (at least one digit in all, so
// "12," and ",5" read as 12 and 0.5), an optional exponent "E"/"e" with optional sign and
// digits. Anything else, or a value beyond the range of a double, gives nothing.
std::optional<double> textToFloat(const QString &text,
                                  QChar decimal = FormatSettings::decimalSeparator());

// The general number format: up to 15 significant digits, no trailing zeros, no separator
// for a whole number, no thousands separator; scientific ("1E20", "1,5E-7") only for
// |x| >= 1e15 or 0 < |x| < 0.00001.
QString floatToTextGeneral(double value, QChar decimal = FormatSettings::decimalSeparator());

// The completion steps of the amount normaliser: no comma at all appends ",00"; a comma
// followed by a single final digit gets a "0" after the trimmed text.
QString completaDecimali(const QString &text);

// An amount edit's text as the program stores it: an empty, blank or unreadable text gives
// "0,00"; otherwise the number rounded to D places, written in the general format and
// completed to at least two decimals ("12,3456" with 2 gives "12,35", with 4 stays).
QString NormalizzaImporto(const QString &text, int decimals);

// An amount text ("1234,50", "+12,50", "-0,05", "7") as integer cents: optional blanks
// around, optional sign, digits with at most one comma, at least one digit. Decimals beyond
// the second round half away from zero. Nothing when the text is no amount or too large.
std::optional<qint64> amountToCents(const QString &text);

// Cents as an amount text with a comma and exactly two decimals ("1234,50", "-0,05").
QString centsToAmount(qint64 cents);
