/*
 * Maps an arrow press, the shown record number and the archive's count to the step the form should
 * take.
 */
#include "common/RecordNavigation.h"

#include <QString>

namespace RecordNavigation {

namespace {
Outcome load(int record) {
    return {Outcome::Action::Load, record, false};
}
Outcome emptyArchive(bool clearPosition = false) {
    return {Outcome::Action::EmptyArchive, 0, clearPosition};
}
} // namespace

Outcome decide(Step step, QStringView shown, int count) {
    // A label that holds no number counts as a record not yet saved.
    const int number = shown.toInt();
    switch (step) {
    case Step::First:
        return count == 0 ? emptyArchive() : load(1);
    case Step::Previous:
        if (shown == QLatin1String("1"))
            return {};
        if (count == 0)
            return emptyArchive();
        // From a shown "5" this loads record 4.
        return load(shown.isEmpty() ? 1 : number - 1);
    case Step::Next:
        if (count == 0)
            return emptyArchive(true);
        // An unsaved record reads as number 0, so it passes this test and loads record 1.
        if (number >= count)
            return {};
        return load(number + 1);
    case Step::Last:
        return count == 0 ? emptyArchive() : load(count);
    }
    // Reached only for a Step value outside the four cases, which stays.
    return {};
}

} // namespace RecordNavigation
