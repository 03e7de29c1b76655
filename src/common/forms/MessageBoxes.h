#pragma once

#include <QString>
#include <functional>

class QWidget;

// The three kinds of message box of the program:
//  - notice: a typed box (warning, error, information) with OK and Cancel, whose answer is
//    not looked at;
//  - question: Yes and No; the action goes on unless the answer is No;
//  - plain: the text with a single OK button and no type.
namespace Messages {

enum class Kind { Warning, Error, Information, Question, Plain };

void notice(QWidget *parent, Kind type, const QString &text);
void warning(QWidget *parent, const QString &text);
void error(QWidget *parent, const QString &text);
void information(QWidget *parent, const QString &text);
// True unless the user answered No.
bool question(QWidget *parent, const QString &text);
void plain(QWidget *parent, const QString &text);

// Tests only: every box goes to this handler instead of the screen. For a question the
// handler's result is the answer (true = Yes); for the other kinds it is ignored.
using Handler = std::function<bool(Kind kind, const QString &text)>;
void setHandler(Handler handler);
void resetHandler();

} // namespace Messages
