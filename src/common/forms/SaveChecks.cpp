/*
 * Runs a form's save checks in order and stops at the first one that failed.
 */
#include "common/forms/SaveChecks.h"

#include <QWidget>

namespace SaveChecks {

bool allPass(QWidget *parent, std::initializer_list<Check> checks) {
    for (const Check &check : checks) {
        if (!check.failed)
            continue;
        Messages::notice(parent, check.kind, check.message);
        // A check with no focus field shows only its message.
        if (check.focus)
            check.focus->setFocus();
        return false;
    }
    return true;
}

} // namespace SaveChecks
