#pragma once

#include <QString>

class QDialog;
class QLineEdit;

// Types text on the calendar dialog's grid of days as the user does ('\b' is Backspace), lets
// the typed date meet "Importa" as `when` says ("at once", "after Return" in the calendar,
// or "after the pause", made short here so that the test does not wait for the user's), then
// presses "Importa" as `press` says ("click", or "Return" or "Space" on the focused button;
// "Tab, Return" and "Tab, Space" reach it with Tab from the calendar).
// The dialog must be shown and active, with the calendar focused.
void typeOnCalendarAndImport(QDialog *dialog, const QString &typed, const QString &when,
                             const QString &press = QStringLiteral("click"));

// Opens the calendar from a record form's date field with a key, as the user does, types the
// text on it and presses "Importa" as typeOnCalendarAndImport does; a dialog that stays open,
// the typed text being no date, is closed with "Annulla". Returns whether it stayed open, and
// the number of calendars that opened in *opened.
bool typeDateIntoField(QLineEdit *field, const QString &typed, const QString &when, int *opened);
