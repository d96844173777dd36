// Files that misbehave: a file size limit that stands for a full disk, a pipe that answers late.
#include "support/FileFaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <csignal>
#include <stdexcept>

namespace kotest {

// Makes file trouble repeatable for the lifetime of an object. FileSizeLimit lowers the process's
// own size limit and puts limit and signal handler back at the end; PipeWithLateWriter serves a
// named pipe from a thread that the destructor stops and joins.
FileSizeLimit::FileSizeLimit(rlim_t limit) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) throw std::runtime_error("getrlimit");
    rlimit lowered = old_;
    // Only the soft limit changes, so the old value can be restored without special rights.
    lowered.rlim_cur = limit;
    if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0) throw std::runtime_error("setrlimit");
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

PipeWithLateWriter::PipeWithLateWriter(const QString& path, QByteArray content)
    : path_(QFile::encodeName(path)) {
    if (::mkfifo(path_.constData(), 0600) != 0) throw std::runtime_error("mkfifo");
    std::signal(SIGPIPE, SIG_IGN);
    writer_ = std::thread([this, content] {
        while (!stop_) {
            // Without blocking, this open fails as long as nobody reads, so the loop can keep
            // checking stop_.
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

PipeWithLateWriter::~PipeWithLateWriter() {
    stop_ = true;
    writer_.join();
}

}  // namespace kotest
