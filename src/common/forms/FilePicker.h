#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The file dialogs of the program, replaceable by tests.
namespace FilePicker {

// The file-name patterns of a filter entry such as "Immagine JPEG (*.jpg; *.jpeg)": those
// between its last parentheses, separated by blanks or semicolons; "*.*" stands for every
// file, with or without an extension.
QStringList patternsOf(const QString &entry);

// The chosen file's full path, or an empty text when the user cancels.
QString openFile(QWidget *parent, const QString &title, const QString &filter);
QString saveFile(QWidget *parent, const QString &title, const QString &filter,
                 const QString &suggestedName = QString());

// Tests only: answers every dialog in place of the user (an empty text cancels).
using Answer = std::function<QString(const QString &title, const QString &filter)>;
void setAnswer(Answer answer);
void resetAnswer();

} // namespace FilePicker
