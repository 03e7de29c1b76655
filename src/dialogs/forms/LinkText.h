#pragma once

#include <functional>

class ClickableLabel;

// A link of the guide, contact and about windows: pressing the mouse on its text or its
// icon turns the text orange, releasing it and the click turn it dark blue, and a click on
// either runs the action.
namespace LinkText {

void bind(ClickableLabel *text, ClickableLabel *icon, std::function<void()> action);

} // namespace LinkText
