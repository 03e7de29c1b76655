#pragma once

#include <QString>

class QLineEdit;

// Puts the text on the clipboard, right-clicks the edit as the user does (through its
// window, so that the edit gets Qt's own context-menu event) and clicks the menu's paste
// entry. Returns that entry's text as the menu shows it ("Incolla\tCtrl+V" in Italian), or
// an empty text when no menu or entry showed.
QString pasteFromEditMenu(QLineEdit *edit, const QString &text);

// Drags the text onto the middle of the edit from outside and drops it there, as from
// another program.
void dropText(QLineEdit *edit, const QString &text);
