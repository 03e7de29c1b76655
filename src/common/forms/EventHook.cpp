/*
 * Wraps a handler as an event filter whose parent is its target, so Qt deletes the filter along
 * with the target.
 */
#include "common/forms/EventHook.h"

EventHook::EventHook(QObject *target, Handler handler)
    : QObject(target), target(target), handler(std::move(handler)) {}

EventHook *EventHook::install(QObject *target, Handler handler) {
    auto *hook = new EventHook(target, std::move(handler));
    target->installEventFilter(hook);
    return hook;
}

bool EventHook::eventFilter(QObject *watched, QEvent *event) {
    // With an empty handler, every event passes.
    if (watched == target && handler)
        return handler(event);
    return false;
}
