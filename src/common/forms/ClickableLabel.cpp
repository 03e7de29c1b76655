/*
 * Turns left-button presses on a label into pressed, released and clicked signals; any other
 * button goes to QLabel as usual.
 */
#include "common/forms/ClickableLabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    down = true;
    emit pressed();
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event) {
    // Without a press seen first, a release is passed on and no signal is sent.
    if (event->button() != Qt::LeftButton || !down) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    down = false;
    event->accept();
    emit released();
    // A drag off the label before letting go gives released but not clicked.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
