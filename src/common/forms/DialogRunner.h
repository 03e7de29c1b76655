#pragma once

#include <functional>

class QDialog;
class QWidget;

// Every dialog of the program is shown modally through here, so that tests can take the
// dialog in hand instead of blocking on its event loop.
namespace DialogRunner {

// Shows the dialog modally and returns when it is closed; a dialog of the program that is not
// ready to show (TarvelloDialog::readyToShow) is not shown at all.
void exec(QDialog *dialog);

// Tests only: called with the dialog in place of showing it modally.
using Hook = std::function<void(QDialog *dialog)>;
void setHook(Hook hook);
void resetHook();

// The protocol of every dialog: a fresh instance owned by the calling window, its inputs
// written into it, shown modally, then freed.
template <class Dialog, class Setup> void run(QWidget *owner, Setup &&setup) {
    Dialog dialog(owner);
    setup(dialog);
    exec(&dialog);
}

template <class Dialog> void run(QWidget *owner) {
    run<Dialog>(owner, [](Dialog &) {});
}

} // namespace DialogRunner
