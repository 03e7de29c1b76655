#pragma once

#include <QColor>

class QWidget;

// How the program's windows look and sit on the screen.
namespace WindowStyle {

enum class Centre { Screen, Owner };

// A fixed-size window with this client area and a title bar without buttons: it can only
// be closed through its own controls.
void makeFixed(QWidget *window, int width, int height, Centre centre);
// A resizable window that opens maximized, with the usual title-bar buttons; designed on a
// 1016 x 713 client area.
void makeMaximized(QWidget *window);
// A resizable window of this size with only the close and minimize buttons.
void makeResizable(QWidget *window, int width, int height, Centre centre);

// Keeps the content panel centred in its window whatever size the window takes.
void centrePanel(QWidget *window, QWidget *panel);

// Paints the window's background as a vertical gradient from top to bottom.
void setVerticalGradient(QWidget *window, const QColor &top, const QColor &bottom);

// Every push button of the program shows that it has the focus with a frame in the blue of
// the windows' banners, inside its edge, however the focus came (Return chains, a handler,
// Tab, a click): the windows press the focused button with Return, so the user must see
// which one that is. Nothing else of a button's look changes. Installed once for the whole
// application; the windows' base classes call it.
void showButtonFocus();

// The yellow focus highlight drawn behind an edit: yellow with a yellow-to-white border,
// hidden until its edit has the focus.
void styleHighlight(QWidget *highlight);

} // namespace WindowStyle
