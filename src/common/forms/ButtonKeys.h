#pragma once

// Return and the keypad's Enter press the focused push button, as Space does, in every
// window of the program: Qt presses it with Space alone outside a dialog, and inside one
// sends Return to the default button. Check boxes, radio buttons, edits, lists and grids
// keep their own Return. Installed once for the whole application; the windows' base
// classes call it.
namespace ButtonKeys {

void returnPressesFocusedButton();

} // namespace ButtonKeys
