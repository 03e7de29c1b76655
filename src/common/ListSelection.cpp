/*
 * Builds a window's lines in one pass over an archive, and holds the date rule of the due lists.
 */
#include "common/ListSelection.h"

#include "common/FixedRecordFile.h"

ListSelection selectLines(const ArchiveWalk &walk, const ListedRule &listed,
                          const LineBuilder &line, LineList reserved) {
    ListSelection selection;
    selection.lines = std::move(reserved);
    try {
        walk([&](int number, const QByteArray &bytes) {
            const std::optional<bool> in = listed(bytes);
            if (!in)
                ++selection.skipped;
            else if (*in) {
                // The builder writes straight into the list's shared buffer, and endLine closes
                // that line with its record number.
                line(selection.lines.buffer(), bytes);
                selection.lines.endLine(number);
            }
        });
    } catch (const ArchiveError &error) {
        selection.complete = false;
        selection.heldElsewhere = error.heldElsewhere();
    }
    return selection;
}

bool isDueOn(const QDate &date, int warningDays, const QDate &today) {
    // With warningDays 3, a date on the 10th is due once today is the 7th or later, since the 10th
    // minus three days is the 7th.
    return date.addDays(-qint64(warningDays)) <= today;
}
