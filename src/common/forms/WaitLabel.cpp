/*
 * Shows a label as soon as the left button is pressed on a button, before the release produces the
 * click.
 */
#include "common/forms/WaitLabel.h"

#include "common/forms/EventHook.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace WaitLabel {

void showOnMouseDown(QAbstractButton *button, QLabel *label) {
    QPointer<QLabel> guard(label);
    EventHook::install(button, [guard](QEvent *event) {
        if (event->type() == QEvent::MouseButtonPress && guard &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            guard->show();
            // repaint paints the label at once, instead of waiting for the event loop, which the
            // search then holds.
            guard->repaint();
        }
        // Returns false so that the button still gets the press and clicks as normal.
        return false;
    });
}

} // namespace WaitLabel
