/*
 * Reaches the movement form through the global frmMovimenti, so neither call works before that
 * form exists.
 */
#include "journal/forms/MovementFormLink.h"

#include "journal/JournalArchive.h"
#include "journal/forms/TfrmMovimenti.h"

namespace MovementFormLink {

QString archivePath() {
    if (!frmMovimenti)
        throw ArchiveError(QStringLiteral("no movement form"));
    return frmMovimenti->archivePath();
}

void load(int number) {
    const TSchedaMovimento record = JournalArchive::read(archivePath(), number);
    frmMovimenti->showRecord(record, number);
}

} // namespace MovementFormLink
