#pragma once

class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

// What the three identifier-check dialogs share beyond their designs.
namespace CheckDialogLook {

// The midnight-blue-to-white background, the grey panel kept centred, and the edit's
// monospaced font (Courier New, or a fixed-pitch stand-in where it is missing).
void dress(QDialog *dialog, QWidget *panel, QLineEdit *edit);

// Return (or Enter) presses the button while it has the focus, as Space does; the dialogs
// have no default button, so nothing else would.
void pressOnReturn(QPushButton *button);

} // namespace CheckDialogLook
