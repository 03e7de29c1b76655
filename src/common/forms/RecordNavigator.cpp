/*
 * Asks RecordNavigation::decide for the outcome of an arrow, from the step, the trimmed position
 * label and the record count. It then loads the chosen record, reports an empty archive, or does
 * nothing.
 */
#include "common/forms/RecordNavigator.h"

#include "common/TextHelpers.h"
#include "common/forms/MessageBoxes.h"

#include <QLabel>

namespace RecordNavigator {

void go(QWidget *form, QLabel *position, RecordNavigation::Step step,
        const std::function<int()> &count, const std::function<void(int record)> &load) {
    using Action = RecordNavigation::Outcome::Action;
    // count() runs before any decision, so if it throws, nothing on the form has changed yet.
    const RecordNavigation::Outcome outcome =
        RecordNavigation::decide(step, trimProgram(position->text()), count());
    switch (outcome.action) {
    case Action::Load:
        load(outcome.record);
        break;
    case Action::EmptyArchive:
        if (outcome.clearPosition)
            position->clear();
        Messages::information(form, QStringLiteral("L'archivio non contiene nessuna scheda."));
        break;
    case Action::Stay:
        break;
    }
}

} // namespace RecordNavigator
