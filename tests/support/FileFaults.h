// Files that misbehave, for the tests: a disk that fills up while a file is written, and a named pipe where a
// file is expected.
#pragma once

#include <sys/resource.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>

namespace kotest {

// While it lives, no file of this process grows beyond `limit` bytes: a write past it fails with EFBIG, as a
// write to a full disk fails with ENOSPC (SIGXFSZ is ignored meanwhile). Pipes are not files and stay as they
// are. Nothing may be printed to a file while it lives, so a test checks its results after it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A named pipe whose writer shows up only for a reader that waits on it: whoever opens the pipe to read it
// gets `content` and then its end, rather than waiting for ever. So a program that wrongly reads the pipe
// gets that content back instead of hanging the test.
class PipeWithLateWriter {
public:
    PipeWithLateWriter(const QString& path, QByteArray content);
    ~PipeWithLateWriter();
    PipeWithLateWriter(const PipeWithLateWriter&) = delete;
    PipeWithLateWriter& operator=(const PipeWithLateWriter&) = delete;

private:
    QByteArray path_;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

}  // namespace kotest
