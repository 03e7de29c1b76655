#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

// The rules that the program's data edits share: focus highlights, the Return-key chains,
// the key filters of digit and amount fields, typing limits, and the trimming and
// upper-casing on key release.
namespace FieldRules {

// Every edit of the program, in every window, selects its whole text when the focus reaches
// it in any way but a mouse click: a Return chain, a handler's setFocus, a window shown or
// active again after a message. Typing then replaces a pre-filled value instead of adding
// to it; Qt alone selects only on Tab. Installed once for the whole application; the
// windows' base classes call it.
void selectWholeTextOnFocus();

// Text pasted or dropped into any line edit of the program, by Ctrl+V, the edit's own menu,
// the middle button or a drop, is put on one line as it reaches the edit (pastedOnOneLine):
// a run of line breaks becomes one blank between two words and nothing at either end, so
// that a copied spreadsheet cell or line is the value copied; a number or amount loses the
// blanks around it. One undo step undoes the paste. Text that the program writes into an
// edit stays as written. Installed once for the whole application; the windows' base
// classes call it.
void pastedTextOnOneLine();

// Runs enter when the widget gains the focus and leave when it loses it, except to a popup
// (its own menu) that gives the focus back when it closes.
void onFocus(QWidget *widget, std::function<void()> enter, std::function<void()> leave);

// Styles the yellow highlight and shows it exactly while the edit has the focus.
void highlight(QWidget *edit, QWidget *highlight);

// Gives each edit its highlight, the widget of container named after it (txtCausale,
// effCausale).
void highlightsByName(QWidget *container, const QList<QLineEdit *> &edits);

// Return (or the keypad's Enter) in `from` moves the focus to `to`.
void returnMovesTo(QWidget *from, QWidget *to);
// Each widget's Return moves to the next one; with ring, the last one's to the first.
void returnChain(std::initializer_list<QWidget *> chain, bool ring = false);
// Runs action on Return (or Enter) in the widget, and swallows the key.
void onReturn(QWidget *widget, std::function<void()> action);

// The user cannot type or paste the edit's text beyond maxLength characters; text that the
// program writes into the edit is not cut.
void limitTyping(QLineEdit *edit, int maxLength);
// Only the digits, Backspace, Delete and the left and right arrows are accepted from the
// keyboard, and nothing else can be pasted. A negative maxLength means no limit.
void digitsOnly(QLineEdit *edit, int maxLength = -1);
// As digitsOnly, with the comma as well; the keypad's decimal key types the comma.
void amountOnly(QLineEdit *edit, int maxLength = -1);

// A read-only date field filled from the calendar: Backspace and Delete empty it, Tab and
// Shift+Tab still move on, a modifier or lock key pressed alone (Shift, Ctrl, Alt, Super,
// Caps, Num or Scroll Lock) does nothing, and any other key (Return included) runs
// openCalendar.
void calendarField(QLineEdit *edit, std::function<void()> openCalendar);

// After every key release the text is trimmed and its letters a-z upper-cased.
void trimUpperOnKeyRelease(QLineEdit *edit);
// After every key release the text is trimmed.
void trimOnKeyRelease(QLineEdit *edit);

} // namespace FieldRules
