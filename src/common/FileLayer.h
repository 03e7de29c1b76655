#pragma once

#include <QString>
#include <QtGlobal>

// The few system calls through which every file the program writes reaches the disk: the
// files it replaces whole (SafeWrite) and the records it writes in place (FixedRecordFile).
// Each call reports failure plainly, so that nothing is taken as written that was not.
// Tests make the disk fill up or fail at any step through the seam below.
namespace FileLayer {

// Writes all size bytes at offset, going on after short writes. False when any part could
// not be written (a full disk, a file-size limit, an I/O error); errno tells why.
bool writeAt(int fd, qint64 offset, const char *data, qint64 size);
// Flushes the file's data and size to the disk.
bool sync(int fd);
// Starts the disk write of bytes already written, without waiting for it, so that a later
// sync of a large file finds most of it on the disk. Only a hint: sync is what guarantees.
void startWriteback(int fd, qint64 offset, qint64 size);
// Flushes a folder's entries (a file created, renamed or removed in it) to the disk.
bool syncFolder(const QString &folder);
// Puts from in the place of to in one step: to is the old file or the new one, never a mix.
bool rename(const QString &from, const QString &to);
// Removes a file; true when it is gone.
bool remove(const QString &path);

// Tests only. A disk with this many bytes left: a write that goes beyond writes the part
// that fits and fails, and every later write and sync fails too. Negative: no limit.
void setSpaceLeft(qint64 bytes);
// Tests only. The step (a write, a sync, a rename or a removal; counted from 0 after this call)
// that fails; negative: none. A failing write writes nothing.
void setFailingStep(int step);
// Tests only: the steps taken since the last setFailingStep.
int steps();

} // namespace FileLayer
