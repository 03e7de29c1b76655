#include "common/forms/DialogRunner.h"

#include <QDialog>

namespace {
DialogRunner::Hook &hook() {
    static DialogRunner::Hook h;
    return h;
}
} // namespace

namespace DialogRunner {

void exec(QDialog *dialog) {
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
