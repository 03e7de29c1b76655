#include "common/SafeWrite.h"

#include "common/FileLayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

bool &failWrites() {
    static bool fail = false;
    return fail;
}

constexpr int RandomLength = 6;

// A temporary file's name is its target's, this mark and six letters or digits: no file of
// the user's is named so, and the clean-up removes nothing else.
const QString TemporaryMark = QStringLiteral(".tarvello-tmp-");

bool isRandomPart(QStringView part) {
    if (part.size() != RandomLength)
        return false;
    for (const QChar c : part)
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9'))
            return false;
    return true;
}

QString randomPart() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < RandomLength; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return part;
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Whether the open file fd is still the one named name: a temporary file taken away by another
// copy's clean-up has no name left, or (by a rare chance) a new file has its name.
bool stillNamed(int fd, const QString &name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && opened.st_nlink > 0 &&
           ::lstat(QFile::encodeName(name).constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A crash between creating a temporary file and renaming it leaves it behind; the next
// write of the same file clears them. A temporary file in use holds a lock of its writer's,
// so that another copy of the program writing the same file leaves it alone; a dead
// writer's lock is gone with it. What is removed is the file that was locked, under its lock.
void removeLeftovers(const QString &path) {
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!SafeWrite::isTemporaryOf(name, target.fileName()))
            continue;
        const QString leftover = folder.filePath(name);
        const int fd =
            ::open(QFile::encodeName(leftover).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (FileLayer::tryLockExclusive(fd) && stillNamed(fd, leftover))
            ::unlink(QFile::encodeName(leftover).constData());
        ::close(fd);
    }
}

// Creates a new temporary file beside path, with the permissions of the file it replaces, and
// locks it. Another copy's clean-up may find the file between its creation and its lock and
// take it away; a file that is locked and still has its name is safe from then on, and in
// any other case a new one is made.
int createTemporary(const QString &path, QString *temporary) {
    struct stat old {};
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = path + TemporaryMark + randomPart();
        const int fd = FileLayer::createNew(*temporary);
        if (fd < 0) {
            if (errno != EEXIST)
                break;
            continue;
        }
        // Held until the file is placed or removed: see removeLeftovers.
        if (FileLayer::tryLockExclusive(fd) && stillNamed(fd, *temporary)) {
            if (replacing && S_ISREG(old.st_mode))
                ::fchmod(fd, old.st_mode & 07777);
            return fd;
        }
        // The clean-up that holds it removes it.
        ::close(fd);
    }
    temporary->clear();
    return -1;
}

bool sizeIs(int fd, qint64 size) {
    struct stat written {};
    return ::fstat(fd, &written) == 0 && qint64(written.st_size) == size;
}

// Writes the pieces of a file on a thread of its own, in order, while the next piece is
// made, and starts each on its way to the disk. At most Buffers buffers exist, so the memory
// stays a few pieces whatever the file's size. After a failed write nothing more is written.
class PieceWriter {
public:
    explicit PieceWriter(int fd) : fd(fd) {
        // Without a thread of its own, each piece is written as it is handed over.
        try {
            thread = std::thread([this] { run(); });
        } catch (const std::system_error &) {
        }
    }
    ~PieceWriter() { stop(); }
    PieceWriter(const PieceWriter &) = delete;
    PieceWriter &operator=(const PieceWriter &) = delete;

    bool put(QByteArray &buffer, qsizetype length) {
        if (!thread.joinable()) {
            write(buffer, length, size);
            size += length;
            return !failed;
        }
        const qsizetype room = buffer.size();
        std::unique_lock lock(mutex);
        queue.push_back({std::move(buffer), length, size});
        size += length;
        changed.notify_all();
        changed.wait(lock, [this] { return !spare.empty() || made < Buffers || failed; });
        if (!spare.empty()) {
            buffer = std::move(spare.back());
            spare.pop_back();
        }
        const bool ok = !failed;
        lock.unlock();
        // A new buffer while fewer than Buffers exist, or to go on with after a failure.
        if (buffer.size() < room) {
            buffer = QByteArray(room, Qt::Uninitialized);
            ++made;
        }
        return ok;
    }

    // Waits for every piece; false, with the reason, when one could not be written.
    bool finish(qint64 *total, QString *reason) {
        stop();
        *total = size;
        if (failed)
            *reason = failure;
        return !failed;
    }

private:
    static constexpr int Buffers = 3;
    struct Piece {
        QByteArray bytes;
        qsizetype length;
        qint64 offset;
    };

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !queue.empty() || stopping; });
            if (queue.empty())
                return;
            Piece piece = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            write(piece.bytes, piece.length, piece.offset);
            lock.lock();
            spare.push_back(std::move(piece.bytes));
            changed.notify_all();
        }
    }

    // Writes one piece unless one before it failed; the failure is kept with its reason.
    void write(const QByteArray &bytes, qsizetype length, qint64 offset) {
        {
            const std::lock_guard lock(mutex);
            if (failed)
                return;
        }
        if (FileLayer::writeAt(fd, offset, bytes.constData(), length)) {
            FileLayer::startWriteback(fd, offset, length);
            return;
        }
        const QString why = systemError();
        const std::lock_guard lock(mutex);
        failed = true;
        failure = why;
    }

    void stop() {
        if (!thread.joinable())
            return;
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    const int fd;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Piece> queue;
    std::vector<QByteArray> spare;
    // Buffers made by put: the producer's first one is its own.
    int made = 1;
    qint64 size = 0;
    bool failed = false;
    bool stopping = false;
    QString failure;
    std::thread thread;
};

// Replacing a large file frees its blocks inside the rename, which takes tens of
// milliseconds on some disks. Holding the old file open moves that to the moment it is
// closed, which a thread of its own does once the new file is in place.
constexpr qint64 LargeFile = 1 << 20;

int holdIfLarge(const QString &path) {
    struct stat old {};
    if (::lstat(QFile::encodeName(path).constData(), &old) != 0 || !S_ISREG(old.st_mode) ||
        old.st_size < LargeFile)
        return -1;
    return ::open(QFile::encodeName(path).constData(),
                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

void releaseLater(int fd) {
    if (fd < 0)
        return;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error &) {
        ::close(fd);
    }
}

// The last step: the synced temporary file takes the target's place. The folder is synced
// afterwards so that the new name outlives a power cut; the new file is already in place
// then, so a failure there is no failure of the write.
bool putInPlace(const QString &temporary, const QString &path) {
    const int old = holdIfLarge(path);
    if (!FileLayer::rename(temporary, path)) {
        const int saved = errno;
        if (old >= 0)
            ::close(old);
        errno = saved;
        return false;
    }
    releaseLater(old);
    FileLayer::syncFolder(QFileInfo(path).absolutePath());
    return true;
}

bool failed(QString *error, const QString &reason) {
    if (error)
        *error = reason;
    return false;
}

// The temporary file a write goes into, beside its target. It is closed, and removed unless
// it took the target's place, on every path, also when a producer throws.
class Temporary {
public:
    explicit Temporary(const QString &path) : target(path) {
        removeLeftovers(path);
        fd = createTemporary(path, &name);
        // A second descriptor of the same open file keeps its lock once fd is closed, until
        // the file is placed or removed.
        if (fd >= 0)
            hold = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    }
    ~Temporary() {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty() && !placed)
            QFile::remove(name);
        if (hold >= 0)
            ::close(hold);
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    int handle() const { return fd; }

    // Each step only once the ones before succeeded: a size that differs from what was
    // written, a failed sync or close leaves the old file in place.
    bool replaceTarget(qint64 size, QString *reason) {
        bool done = sizeIs(fd, size) && FileLayer::sync(fd);
        if (!done)
            *reason = systemError();
        const bool closed = ::close(fd) == 0;
        fd = -1;
        if (done && !closed) {
            done = false;
            *reason = systemError();
        }
        if (done && !putInPlace(name, target)) {
            done = false;
            *reason = systemError();
        }
        placed = done;
        return done;
    }

private:
    QString target;
    QString name;
    int fd = -1;
    int hold = -1;
    bool placed = false;
};

} // namespace

namespace SafeWrite {

bool isTemporaryOf(const QString &fileName, const QString &targetName) {
    const qsizetype mark = targetName.size();
    return fileName.size() == mark + TemporaryMark.size() + RandomLength &&
           fileName.startsWith(targetName) &&
           QStringView(fileName).mid(mark, TemporaryMark.size()) == TemporaryMark &&
           isRandomPart(QStringView(fileName).mid(mark + TemporaryMark.size()));
}

bool writeFile(const QString &path, const QByteArray &data, QString *error) {
    if (failWrites())
        return failed(error, QStringLiteral("write refused"));
    Temporary file(path);
    if (file.handle() < 0)
        return failed(error, systemError());
    QString reason;
    if (!FileLayer::writeAt(file.handle(), 0, data.constData(), data.size()))
        return failed(error, systemError());
    if (!file.replaceTarget(data.size(), &reason))
        return failed(error, reason);
    return true;
}

bool writeFile(const QString &path, const std::function<bool(const PutPiece &put)> &produce,
               QString *error) {
    if (failWrites())
        return failed(error, QStringLiteral("write refused"));
    Temporary file(path);
    if (file.handle() < 0)
        return failed(error, systemError());
    QString reason;
    bool produced = false;
    bool piecesWritten = false;
    qint64 size = 0;
    {
        PieceWriter writer(file.handle());
        const PutPiece put = [&writer](QByteArray &buffer, qsizetype length) {
            return writer.put(buffer, length);
        };
        produced = produce(put);
        piecesWritten = writer.finish(&size, &reason);
    }
    if (!produced && piecesWritten)
        return failed(error, QStringLiteral("content not complete"));
    if (!piecesWritten)
        return failed(error, reason);
    if (!file.replaceTarget(size, &reason))
        return failed(error, reason);
    return true;
}

Pending::Pending(const QString &path) : m_path(path) {
    removeLeftovers(path);
    m_fd = createTemporary(path, &m_temporary);
}

Pending::~Pending() {
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
    if (m_fd >= 0)
        ::close(m_fd);
}

// The writer wrote the file through a name of its own; the descriptor kept from its creation
// reads the same file back.
bool Pending::commit(const std::function<bool(const QByteArray &content)> &complete) {
    if (m_temporary.isEmpty() || m_fd < 0 || failWrites())
        return false;
    QByteArray content;
    char block[65536];
    ssize_t got = 0;
    while ((got = ::pread(m_fd, block, sizeof block, off_t(content.size()))) > 0)
        content.append(block, got);
    if (got != 0 || !complete(content) || !FileLayer::sync(m_fd) ||
        !putInPlace(m_temporary, m_path))
        return false;
    m_temporary.clear();
    return true;
}

void setFailWrites(bool fail) {
    failWrites() = fail;
}

} // namespace SafeWrite
