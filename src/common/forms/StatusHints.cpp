/*
 * Installs event hooks on status labels and controls. One kind writes a control's hint into the
 * label on Enter and on moves with no button held. Another empties the label on moves over the
 * background. A third claims moves over a control so the background never sees them. Mouse
 * tracking is switched on so that moves arrive without a button held.
 */
#include "common/forms/StatusHints.h"

#include "common/forms/EventHook.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace StatusHints {

void add(QLabel *status, QWidget *control, const QString &hint) {
    // The QPointer becomes null once the label is deleted, so a hook that outlives the label does
    // nothing.
    QPointer<QLabel> target(status);
    control->setMouseTracking(true);
    EventHook::install(control, [target, hint](QEvent *event) {
        if (!target)
            return false;
        if (event->type() == QEvent::Enter) {
            target->setText(hint);
        } else if (event->type() == QEvent::MouseMove &&
                   static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
            target->setText(hint);
            // Keep the move from reaching the background, which would empty the text.
            event->accept();
            return true;
        }
        return false;
    });
}

void clearOver(QLabel *status, QWidget *background) {
    QPointer<QLabel> target(status);
    background->setMouseTracking(true);
    EventHook::install(background, [target](QEvent *event) {
        if (target && event->type() == QEvent::MouseMove)
            target->clear();
        // Returning false lets the background handle the move as it normally would.
        return false;
    });
}

void keepOver(QWidget *control) {
    control->setMouseTracking(true);
    EventHook::install(control, [](QEvent *event) {
        if (event->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
            event->accept();
            return true;
        }
        return false;
    });
}

} // namespace StatusHints
