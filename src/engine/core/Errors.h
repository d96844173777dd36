// The failures an engine operation reports to whoever started it.
#pragma once

#include <QString>
#include <stdexcept>

namespace ko {

// A failure the user sees as a message: the text says what failed and why.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A file could not be read, written or replaced.
class FileError : public Error {
public:
    using Error::Error;
};

}  // namespace ko
