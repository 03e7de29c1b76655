/*
 * Wraps the few POSIX calls that write, sync, rename, remove, create and lock files, each
 * returning plain success or failure with errno telling why. A process-wide Seam holds test
 * settings and counters. Every write, sync, folder sync, rename and removal first passes through
 * stepFails, which counts it so a test can fail one chosen step; writeAt and sync also check
 * diskFull, so once a simulated space limit is reached every later write and sync fails. lock
 * retries a non-blocking flock with growing pauses until the Seam's wait runs out.
 */
#include "common/FileLayer.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// spaceLeft negative means no limit, failingStep negative means no failing step; full latches once
// a write finds no space left.
struct Seam {
    qint64 spaceLeft = -1;
    bool full = false;
    int failingStep = -1;
    int steps = 0;
    int lockWait = 3000;
    int pauseAfterCreate = 0;
};

Seam &seam() {
    static Seam s;
    return s;
}

// Counts the step; true when the seam makes it fail.
bool stepFails() {
    Seam &s = seam();
    // Steps are numbered from 0 by post-increment: after setFailingStep(2) the third counted call
    // fails.
    const int step = s.steps++;
    if (s.failingStep >= 0 && step == s.failingStep) {
        errno = EIO;
        return true;
    }
    return false;
}

bool diskFull() {
    if (seam().full) {
        errno = ENOSPC;
        return true;
    }
    return false;
}

// A file system that keeps no locks (some network shares) cannot be shared safely by two
// copies anyway; one copy goes on working there as it always did.
bool locksUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

} // namespace

namespace FileLayer {

bool writeAt(int fd, qint64 offset, const char *data, qint64 size) {
    if (stepFails())
        return false;
    while (size > 0) {
        if (diskFull())
            return false;
        qint64 chunk = size;
        // With spaceLeft 100 and size 300, the first pass writes at most 100 and leaves spaceLeft
        // at 0; the next pass gets chunk 0, latches full and fails with ENOSPC, so the call fails
        // having written the part that fit.
        if (seam().spaceLeft >= 0)
            chunk = std::min(chunk, seam().spaceLeft);
        if (chunk == 0) {
            seam().full = true;
            errno = ENOSPC;
            return false;
        }
        const ssize_t written = ::pwrite(fd, data, size_t(chunk), off_t(offset));
        if (written < 0) {
            // An interrupted pwrite retries the same chunk without counting another step.
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write of zero bytes is taken as a full disk, so the loop cannot spin forever.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        if (seam().spaceLeft >= 0)
            seam().spaceLeft -= written;
        data += written;
        offset += written;
        size -= written;
    }
    return true;
}

bool sync(int fd) {
    if (stepFails() || diskFull())
        return false;
    return ::fsync(fd) == 0;
}

void startWriteback(int fd, qint64 offset, qint64 size) {
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(fd, off_t(offset), off_t(size), SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fd);
    Q_UNUSED(offset);
    Q_UNUSED(size);
#endif
}

bool syncFolder(const QString &folder) {
    if (stepFails())
        return false;
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool rename(const QString &from, const QString &to) {
    if (stepFails())
        return false;
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool remove(const QString &path) {
    if (stepFails())
        return false;
    // A file that was already missing counts as removed.
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

int createNew(const QString &path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 && seam().pauseAfterCreate > 0)
        ::usleep(useconds_t(seam().pauseAfterCreate));
    return fd;
}

bool lock(int fd, Lock kind) {
    const int operation = (kind == Lock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    QElapsedTimer waited;
    waited.start();
    // The pause doubles after each busy try, 200, 400, 800, 1600, then stays at 2000 until
    // lockWait milliseconds have passed.
    int pause = 200; // microseconds: short, so that a writer finds the gaps between reads
    for (;;) {
        if (::flock(fd, operation) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (locksUnsupported(errno))
            return true;
        // Any failure other than a busy lock, like a timeout, is reported with errno EWOULDBLOCK.
        if (errno != EWOULDBLOCK || waited.elapsed() >= seam().lockWait) {
            errno = EWOULDBLOCK;
            return false;
        }
        ::usleep(useconds_t(pause));
        pause = std::min(pause * 2, 2000);
    }
}

bool tryLockExclusive(int fd) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EINTR)
            return locksUnsupported(errno);
    }
}

void setLockWait(int milliseconds) {
    seam().lockWait = milliseconds;
}

void setPauseAfterCreate(int microseconds) {
    seam().pauseAfterCreate = microseconds;
}

void setSpaceLeft(qint64 bytes) {
    seam().spaceLeft = bytes;
    // Clears the latch, so the new limit applies from a fresh disk.
    seam().full = false;
}

void setFailingStep(int step) {
    seam().failingStep = step;
    // Restarts the step count, so the chosen step is counted from this call.
    seam().steps = 0;
}

int steps() {
    return seam().steps;
}

} // namespace FileLayer
