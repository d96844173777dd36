// What the engine asks of the windows: message boxes, yes/no questions and the sound of a good row.
#pragma once

#include <QHash>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <optional>

#include "core/Host.h"
#include "formats/MessageList.h"

class QFileDialog;
class QSoundEffect;
class QWidget;

class GuiHost : public ko::Host {
public:
    GuiHost(QWidget* window, QString home);

    void showMessage(const QString& text) override;
    // With the critical and the warning icon, where showMessage shows the information icon.
    void showError(const QString& text) override;
    void showWarning(const QString& text) override;
    // In the interface language when the message list has the failure's sentence.
    QString failureText(const ko::Error& error) const override;
    bool askYesNo(const QString& text, const QString& caption) override;
    // No sound file or no audio device: silent.
    void playSound(const QString& fileName) override;
    // A one-line input box: the text entered, or nullopt when cancelled.
    std::optional<QString> askText(const QString& title, const QString& prompt, const QString& text);
    // Shows a file dialog prepared by the caller, proposing the file `name`: the file chosen, or nullopt when
    // cancelled. A dialog with a `folder` of its own starts there and leaves the session's folder alone;
    // every other one starts in the folder of the file chosen last in this session, else in `Home`.
    std::optional<QString> askFileName(QFileDialog& dialog, const QString& name = {},
                                       const QString& folder = {});
    // A file dialog for one kind of file (tip files, PDFs): it starts in the folder of the file of that kind
    // chosen last while the program runs, else in `firstFolder` (Home when empty), proposing `name`.
    std::optional<QString> askFileOfKind(QFileDialog& dialog, const QString& kind, const QString& name = {},
                                         const QString& firstFolder = {});

    // The interface language's messages, for showFailure; the window's own list.
    const ko::MessageList* messages = nullptr;

    // Nobody may be watching (the print mode of the command line): messages go to standard error, so no
    // message box holds the program.
    bool unattended = false;

    // When set, these answer instead of a message box (the window tests have no user). Errors go to
    // messageHook too.
    std::function<void(const QString& text)> messageHook;
    std::function<bool(const QString& text, const QString& caption)> questionHook;
    std::function<std::optional<QString>(const QString& title, const QString& prompt, const QString& text)>
        textHook;
    // Gets the dialog as prepared for the call, so a test sees its filter.
    std::function<std::optional<QString>(QFileDialog& dialog)> fileHook;

private:
    void show(QMessageBox::Icon icon, const QString& text);

    QWidget* window_;
    QString home_;
    QSoundEffect* sound_ = nullptr;        // made for the first sound
    QString lastFolder_;                   // not stored: a new session starts in Home
    QHash<QString, QString> kindFolders_;  // the same for each kind of file
};
