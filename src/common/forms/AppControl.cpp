#include "common/forms/AppControl.h"

#include <QCoreApplication>

namespace {
std::function<void()> &handler() {
    static std::function<void()> h;
    return h;
}
} // namespace

namespace AppControl {

void terminate() {
    if (handler()) {
        handler()();
        return;
    }
    // exit() ends the loop at once, without closing the other windows first.
    QCoreApplication::exit(0);
}

void setTerminateHandler(std::function<void()> h) {
    handler() = std::move(h);
}
void resetTerminateHandler() {
    handler() = nullptr;
}

} // namespace AppControl
