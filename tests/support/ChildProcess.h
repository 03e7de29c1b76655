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

// Runs body in a child process forked from the test and returns what it reported. With a
// limit (bytes) the child writes no file beyond that size, as on a disk that has filled:
// writes fail with EFBIG instead of killing it. A child still running after timeoutMs is
// killed.
ChildResult inChild(const std::function<QByteArray()> &body, qint64 fileSizeLimit = -1,
                    int timeoutMs = 20000);
