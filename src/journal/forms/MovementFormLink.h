#pragma once

#include <QString>

// How the journal list windows reach the movement form: they read the open year's archive
// from it and load the chosen movement into it.
namespace MovementFormLink {

// The archive the year chooser named in the movement form. Throws ArchiveError when the
// program has no movement form.
QString archivePath();

// Reads record number of that archive and shows it in the movement form, with its number,
// as the form's own arrows do. Throws ArchiveError when it cannot be read.
void load(int number);

} // namespace MovementFormLink
