/*
 * Every modal show passes through one stored hook: a TarvelloDialog that is not ready is skipped,
 * a set hook replaces the modal loop, and otherwise exec runs.
 */
#include "common/forms/DialogRunner.h"

#include "common/forms/FormBase.h"

#include <QDialog>

namespace {
// The static is made on first use.
DialogRunner::Hook &hook() {
    static DialogRunner::Hook h;
    return h;
}
} // namespace

namespace DialogRunner {

void exec(QDialog *dialog) {
    if (auto *own = qobject_cast<TarvelloDialog *>(dialog); own && !own->readyToShow())
        return;
    if (hook()) {
        hook()(dialog);
        return;
    }
    dialog->exec();
}

void setHook(Hook h) {
    hook() = std::move(h);
}
void resetHook() {
    hook() = nullptr;
}

} // namespace DialogRunner
