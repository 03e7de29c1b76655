#pragma once

#include "common/forms/MessageBoxes.h"

#include <QString>

#include <initializer_list>

class QWidget;

// The checks that a record form runs before it saves: in their order, the first that fails
// shows its message, puts the focus on its field and stops the save.
namespace SaveChecks {

struct Check {
    bool failed;
    Messages::Kind kind;
    QString message;
    QWidget *focus;
};

// True when every check passes; otherwise the first failed check has been reported.
bool allPass(QWidget *parent, std::initializer_list<Check> checks);

} // namespace SaveChecks
