// What the engine asks of whoever drives it: message boxes, questions, sounds.
#pragma once

#include <QString>
#include <QStringList>

#include "core/Errors.h"

namespace ko {

class Host {
public:
    virtual ~Host() = default;
    virtual void showMessage(const QString& text) = 0;
    // Something failed; a host with no way to tell it apart shows it as any message.
    virtual void showError(const QString& text) { showMessage(text); }
    // A failure an operation raised, as this host words it: a host that speaks the interface language takes
    // its sentence of the message list, any other its message.
    virtual QString failureText(const Error& error) const { return error.message(); }
    void showFailure(const Error& error) { showError(failureText(error)); }
    // Something cannot be done as asked until the user does something first; likewise.
    virtual void showWarning(const QString& text) { showMessage(text); }
    virtual bool askYesNo(const QString& text, const QString& caption) = 0;
    // Plays the program's sound file of that name asynchronously; a newer start cuts the older.
    virtual void playSound(const QString& fileName) = 0;
};

// A host that asks nobody: messages are collected, questions answered with a fixed answer, sounds counted.
class QuietHost : public Host {
public:
    QStringList messages;
    int soundsPlayed = 0;
    bool answer = true;
    void showMessage(const QString& text) override { messages << text; }
    bool askYesNo(const QString&, const QString&) override { return answer; }
    void playSound(const QString&) override { ++soundsPlayed; }
};

}  // namespace ko
