/*
 * Gives the program's windows their frame flags and a fixed, resizable or maximized size. Event
 * hooks then centre the window when it is shown, keep a panel centred, and redraw a vertical
 * gradient background as the window is resized. It also styles highlight boxes and swaps in a
 * proxy style that draws push-button focus as a rounded frame. Centring uses the window's size at
 * the moment it is shown.
 */
#include "common/forms/WindowStyle.h"

#include "common/forms/EventHook.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionButton>
#include <QWidget>

namespace {
Qt::WindowFlags baseType(QWidget *window) {
    // setWindowFlags replaces the window type too, so dialogs must keep Qt::Dialog to avoid
    // becoming plain windows.
    return qobject_cast<QDialog *>(window) ? Qt::Dialog : Qt::Window;
}

// Places the window when it is first shown: on the centre of its screen, or of its owner.
void placeOnShow(QWidget *window, WindowStyle::Centre centre) {
    EventHook::install(window, [window, centre](QEvent *event) {
        // The hook runs on every Show event; a maximized window is left where it is.
        if (event->type() != QEvent::Show || window->isMaximized())
            return false;
        QRect area;
        QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        // The owner's frame is used only when the owner is visible; otherwise the window is
        // centred on its screen.
        if (centre == WindowStyle::Centre::Owner && owner && owner->isVisible()) {
            area = owner->frameGeometry();
        } else {
            QScreen *screen =
                window->screen() ? window->screen() : QGuiApplication::primaryScreen();
            // With no screen at all the area stays invalid and the window is not moved.
            if (screen)
                area = screen->availableGeometry();
        }
        if (area.isValid()) {
            QRect frame = window->frameGeometry();
            // Example: an area of 1920x1040 at 0,0 has its centre at (959, 519), so a 400x300
            // frame lands with its top-left at (760, 370).
            frame.moveCenter(area.center());
            window->move(frame.topLeft());
        }
        return false;
    });
}
// The platform's style, with the focus of a push button drawn as the program's own frame in
// place of the style's sign, which some styles show only after Tab and others never.
class ButtonFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        // Every control except a focused push button is drawn by the base style unchanged.
        if (element != CE_PushButton || !button || !(button->state & State_HasFocus)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton plain = *button;
        // Focus is cleared from the copy so the base style draws no focus sign of its own beneath
        // the frame.
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(focusColour, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(button->rect).adjusted(3, 3, -3, -3), 2, 2);
        painter->restore();
    }

    // The blue of the windows' title banners.
    static inline const QColor focusColour{0x2E, 0x6A, 0x9E};
};

} // namespace

namespace WindowStyle {

void showButtonFocus() {
    // When the style is already installed it is left alone, so repeated calls do not wrap it
    // again.
    if (dynamic_cast<ButtonFocusStyle *>(QApplication::style()))
        return;
    // The proxy is built from the current style's name, so the platform look is kept; QApplication
    // takes ownership of the new style.
    QApplication::setStyle(new ButtonFocusStyle(QApplication::style()->name()));
}

void makeFixed(QWidget *window, int width, int height, Centre centre) {
    // CustomizeWindowHint with only a title hint gives a title bar without system menu, minimize,
    // maximize or close buttons.
    window->setWindowFlags(baseType(window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(width, height);
    placeOnShow(window, centre);
}

void makeMaximized(QWidget *window) {
    window->setWindowFlags(baseType(window) | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // This size is the one the window returns to when it is restored from maximized.
    window->resize(1016, 713);
    window->setWindowState(Qt::WindowMaximized);
}

void makeResizable(QWidget *window, int width, int height, Centre centre) {
    window->setWindowFlags(baseType(window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->resize(width, height);
    placeOnShow(window, centre);
}

void centrePanel(QWidget *window, QWidget *panel) {
    auto place = [window, panel] {
        // Example: a 500x400 panel in an 800x600 window goes to (150, 100); a panel larger than
        // the window is clamped to 0 on that side.
        panel->move(qMax(0, (window->width() - panel->width()) / 2),
                    qMax(0, (window->height() - panel->height()) / 2));
    };
    // The panel is placed once now and again on every resize and show.
    place();
    EventHook::install(window, [place](QEvent *event) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            place();
        return false;
    });
}

void setVerticalGradient(QWidget *window, const QColor &top, const QColor &bottom) {
    auto paint = [window, top, bottom] {
        // qMax keeps the gradient from being zero-length when the window has no height yet.
        QLinearGradient gradient(0, 0, 0, qMax(1, window->height()));
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        QPalette palette = window->palette();
        palette.setBrush(QPalette::Window, QBrush(gradient));
        window->setPalette(palette);
    };
    // Without autofill the palette's Window brush, and so the gradient, is not painted.
    window->setAutoFillBackground(true);
    paint();
    EventHook::install(window, [paint](QEvent *event) {
        // The gradient's end point is in pixels, so it is rebuilt whenever the height changes.
        if (event->type() == QEvent::Resize)
            paint();
        return false;
    });
}

void styleHighlight(QWidget *highlight) {
    highlight->setAttribute(Qt::WA_StyledBackground, true);
    highlight->setStyleSheet(QStringLiteral(
        "background-color: #FFFF00;"
        "border: 2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFF00, stop:1 #FFFFFF);"
        "border-radius: 3px;"));
    // The highlight starts hidden until its field shows it.
    highlight->hide();
}

} // namespace WindowStyle
