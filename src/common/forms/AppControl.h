#pragma once

#include <functional>

// Ends the program. The password form is only hidden once the user is in, so the program
// does not end by itself when its last window closes: the start menu and the password
// form end it through here.
namespace AppControl {

void terminate();

// Tests only: called in place of ending the event loop.
void setTerminateHandler(std::function<void()> handler);
void resetTerminateHandler();

} // namespace AppControl
