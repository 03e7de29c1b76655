#pragma once

#include <QString>

class QLabel;
class QWidget;

// The one-line hint of the control under the mouse, written into a status text. Moving the
// mouse over the window's background empties it.
namespace StatusHints {

void add(QLabel *status, QWidget *control, const QString &hint);
void clearOver(QLabel *status, QWidget *background);
// Moving over this control leaves the status text as it is.
void keepOver(QWidget *control);

} // namespace StatusHints
