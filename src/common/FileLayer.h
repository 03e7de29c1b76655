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
// Creates a new empty file, readable and writable, opened read-write; -1 when it could not
// be created or a file of that name exists (errno EEXIST).
int createNew(const QString &path);

// An advisory lock on an open file, shared or exclusive, held by the open file itself and
// released when it is closed or its process dies. A lock held by another open file is waited
// for a short while; false, with errno EWOULDBLOCK, when it was not released by then. Taking
// the other kind of lock on a file that holds one converts it (not atomically: the old one is
// let go first). On a file system without locks the file is used unlocked.
enum class Lock { Shared, Exclusive };
bool lock(int fd, Lock kind);
// Takes an exclusive lock only when no one holds any: false at once otherwise.
bool tryLockExclusive(int fd);

// Tests only. A disk with this many bytes left: a write that goes beyond writes the part
// that fits and fails, and every later write and sync fails too. Negative: no limit.
void setSpaceLeft(qint64 bytes);
// Tests only. The step (a write, a sync, a rename or a removal; counted from 0 after this call)
// that fails; negative: none. A failing write writes nothing.
void setFailingStep(int step);
// Tests only: the steps taken since the last setFailingStep.
int steps();
// Tests only: a pause after each file createNew makes, in microseconds, as a busy machine
// may make between two steps.
void setPauseAfterCreate(int microseconds);
// Tests only: how long lock() waits for a lock held elsewhere, in milliseconds (3000 unless
// set).
void setLockWait(int milliseconds);

} // namespace FileLayer
