/*
 * Runs test code in a forked child and carries what it returns back over a pipe. startChild leaves
 * the child writing its report to the pipe's write end. finishChild reads the read end until end
 * of file or the deadline, closes it, then reaps the child, killing it if it outlives the
 * deadline. Each RunningChild goes through finishChild once, since that is where its pipe is
 * closed and its process reaped.
 */
#include "support/ChildProcess.h"

#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void writeAll(int fd, const QByteArray &bytes) {
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A failed or empty write ends the report early, and nothing signals it.
        if (written <= 0)
            return;
        data += written;
        left -= written;
    }
}

} // namespace

RunningChild startChild(const std::function<QByteArray()> &body, qint64 fileSizeLimit) {
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {};
    }
    if (pid == 0) {
        ::close(channel[0]);
        if (fileSizeLimit >= 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(fileSizeLimit);
            // Only the soft limit changes; a value above the hard limit makes setrlimit fail, and
            // the child then exits with status 3.
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(3);
        }
        writeAll(channel[1], body());
        ::close(channel[1]);
        // No exit handlers: the parent's objects are not the child's to clean up.
        ::_exit(0);
    }
    ::close(channel[1]);
    // The parent's write end is closed just above; with it open, the read in finishChild would
    // never see end of file.
    return {pid, channel[0]};
}

ChildResult finishChild(const RunningChild &child, int timeoutMs) {
    if (child.pid < 0)
        return {};
    const pid_t pid = child.pid;
    ChildResult result;
    QElapsedTimer clock;
    clock.start();
    char block[4096];
    // Reading and reaping share one clock, so timeoutMs bounds the whole call, and poll's 100 ms
    // wait lets the loop check it.
    while (clock.elapsed() <= timeoutMs) {
        pollfd ready{child.report, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        const ssize_t got = ::read(child.report, block, sizeof block);
        if (got > 0) {
            result.report.append(block, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 is end of file: the child has closed its end or exited.
        break;
    }
    ::close(child.report);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (clock.elapsed() > timeoutMs) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return result;
        }
        ::usleep(1000);
    }
    // A child killed by a signal keeps the status of -1.
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

ChildResult inChild(const std::function<QByteArray()> &body, qint64 fileSizeLimit, int timeoutMs) {
    return finishChild(startChild(body, fileSizeLimit), timeoutMs);
}
