#pragma once

class QAbstractButton;
class QLabel;

// The wait label of the search windows: shown, and painted at once, as soon as the mouse
// button goes down on the search button, before the click runs the search that holds the
// window. Pressing the button from the keyboard does not show it.
namespace WaitLabel {

void showOnMouseDown(QAbstractButton *button, QLabel *label);

} // namespace WaitLabel
