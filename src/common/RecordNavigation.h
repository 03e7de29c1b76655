#pragma once

#include <QStringView>

// The four arrows of the record forms (first, previous, next, last) over an archive of
// fixed records. The form counts the records (which opens, and if need be creates, the
// archive), asks here what the arrow does, then loads the record or shows the message.
namespace RecordNavigation {

enum class Step { First, Previous, Next, Last };

struct Outcome {
    enum class Action {
        Load,         // show record `record` and its number
        EmptyArchive, // "L'archivio non contiene nessuna scheda."
        Stay,         // nothing at all: already at the end the arrow points to
    };
    Action action = Action::Stay;
    int record = 0;
    // "Next" on an empty archive also empties the number label.
    bool clearPosition = false;

    bool operator==(const Outcome &) const = default;
};

// shown: the number label's trimmed text, empty for a record not yet in the archive.
// "Previous" on record 1 stays without looking at the count; from a record not yet saved,
// "previous" and "next" both go to record 1.
Outcome decide(Step step, QStringView shown, int count);

} // namespace RecordNavigation
