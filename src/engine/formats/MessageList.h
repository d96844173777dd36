// The numbered interface texts: message N is line N of the message file of the current language.
#pragma once

#include <QString>
#include <QStringList>

#include "core/Errors.h"

namespace ko {

class MessageList {
public:
    MessageList() : lines_{QStringLiteral("Memo2")} {}

    // A number beyond the end reads as an empty text.
    QString text(int number) const {
        return number >= 0 && number < lines_.size() ? lines_[number] : QString();
    }
    const QStringList& lines() const { return lines_; }
    // A failure as the windows show it: its sentence of this list, else (no sentence, or a list without that
    // line) its own message.
    QString failureText(const Error& error) const;
    // Lines longer than 4096 characters are cut.
    void setLines(QStringList lines);
    // Replaces the list with the file's lines; false (list unchanged) when the file does not exist.
    // Throws FileError when it exists but cannot be read.
    bool loadFile(const QString& path);

private:
    QStringList lines_;
};

}  // namespace ko
