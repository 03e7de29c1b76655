#pragma once

#include <QStringList>

class QApplication;
class QWidget;

namespace Startup {

// Italian everywhere: the default locale, Qt's own Italian texts for its buttons and print
// dialogs, and stand-ins for the families the windows ask for (Arial, Verdana, Tahoma,
// Courier New) where the system lacks them.
void prepareApplication(QApplication &app);

// Creates the program's windows once, in their fixed order; the first is the main window.
void createForms();
// The same in two steps: the main window alone, with the program's formats in force, then
// the others in their order.
void createMainForm();
void createOtherForms();
// What the program does at start: creates the main window and shows it; the other windows
// are created, in their order, as soon as it has been painted for the first time.
void showMainFormFirst();

// The classes created by createForms, in the order of creation.
QStringList createdForms();

// The window shown when the program starts.
QWidget *mainForm();

} // namespace Startup
