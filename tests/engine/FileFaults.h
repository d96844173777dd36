// Files that misbehave, for the tests: a disk that fills up while a file is written, and a named pipe where a
// file is expected.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace kotest {

// While it lives, no file of this process grows beyond `limit` bytes: a write past it fails with EFBIG, as a
// write to a full disk fails with ENOSPC (SIGXFSZ is ignored meanwhile). Pipes are not files and stay as they
// are. Nothing may be printed to a file while it lives, so a test checks its results after it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) throw std::runtime_error("getrlimit");
        rlimit lowered = old_;
        lowered.rlim_cur = limit;
        if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0) throw std::runtime_error("setrlimit");
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// A named pipe whose writer shows up only for a reader that waits on it: whoever opens the pipe to read it
// gets `content` and then its end, rather than waiting for ever. So a program that wrongly reads the pipe
// gets that content back instead of hanging the test.
class PipeWithLateWriter {
public:
    PipeWithLateWriter(const QString& path, QByteArray content) : path_(QFile::encodeName(path)) {
        if (::mkfifo(path_.constData(), 0600) != 0) throw std::runtime_error("mkfifo");
        std::signal(SIGPIPE, SIG_IGN);
        writer_ = std::thread([this, content] {
            while (!stop_) {
                int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    continue;
                }
                ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
                [[maybe_unused]] ssize_t n =
                    ::write(fd, content.constData(), static_cast<size_t>(content.size()));
                ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~PipeWithLateWriter() {
        stop_ = true;
        writer_.join();
    }
    PipeWithLateWriter(const PipeWithLateWriter&) = delete;
    PipeWithLateWriter& operator=(const PipeWithLateWriter&) = delete;

private:
    QByteArray path_;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

}  // namespace kotest
