#pragma once

#include "common/RecordNavigation.h"

#include <functional>

class QLabel;
class QWidget;

// Runs an arrow of a record form: counts the records (which opens, and if need be creates,
// the archive), then loads the record the arrow points to, or tells the user that the
// archive is empty. Archive failures reach the caller as exceptions.
namespace RecordNavigator {

void go(QWidget *form, QLabel *position, RecordNavigation::Step step,
        const std::function<int()> &count, const std::function<void(int record)> &load);

} // namespace RecordNavigator
