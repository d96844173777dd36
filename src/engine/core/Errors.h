// The failures an engine operation reports to whoever started it.
#pragma once

#include <QString>
#include <stdexcept>

namespace ko {

// A failure the user sees as a message: the text says what failed and why.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    // The same failure with its sentence in the message list too, for the windows' interface language:
    // message `number` with `subject` in its place holder %1 (after it when it has none), and `detail` (the
    // cause in the system's own words, or a second value) in %2, or after the sentence when it has no %2.
    // `message` stays what orakel prints.
    Error(const QString& message, int number, const QString& subject, const QString& detail = {})
        : Error(message) {
        number_ = number;
        subject_ = subject;
        detail_ = detail;
    }
    const QString& message() const { return message_; }
    int messageNumber() const { return number_; }  // -1 when the failure has no sentence in the list
    const QString& subject() const { return subject_; }
    const QString& detail() const { return detail_; }

private:
    QString message_;
    int number_ = -1;
    QString subject_, detail_;
};

// The message list's sentences of the failures that have one: a file that cannot be read (its path follows)
// or written, a text that is no whole number (in the place holder), the history written by another program
// (its path in the place holder), a file too large to read (its path, then the limit), a weight of the number
// choice that is no whole number or makes the list too long (the weight, then the number).
inline constexpr int kNotReadMessage = 56;
inline constexpr int kNotWrittenMessage = 63;
inline constexpr int kNoIntegerMessage = 64;
inline constexpr int kHistoryBusyMessage = 65;
inline constexpr int kTooLargeMessage = 66;
inline constexpr int kWeightNotWholeMessage = 67;
inline constexpr int kWeightTooLargeMessage = 68;

// A file could not be read, written or replaced.
class FileError : public Error {
public:
    using Error::Error;
};

}  // namespace ko
