#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

// What a child process handed back: its exit status (-1 when it did not end normally) and
// the bytes it reported.
struct ChildResult {
    int status = -1;
    QByteArray report;
};

// A child process started and not yet waited for: its process and the pipe it reports on.
struct RunningChild {
    int pid = -1;
    int report = -1;
};

// Starts body in a child process forked from the test; what body returns is its report.
// With a limit (bytes) the child writes no file beyond that size, as on a disk that has
// filled: writes fail with EFBIG instead of killing it. pid is -1 when it could not start.
RunningChild startChild(const std::function<QByteArray()> &body, qint64 fileSizeLimit = -1);
// Collects the child's report and waits for it to end; a child still running after
// timeoutMs is killed.
ChildResult finishChild(const RunningChild &child, int timeoutMs = 20000);

// Runs body in a child process and returns what it reported: startChild, then finishChild.
ChildResult inChild(const std::function<QByteArray()> &body, qint64 fileSizeLimit = -1,
                    int timeoutMs = 20000);
