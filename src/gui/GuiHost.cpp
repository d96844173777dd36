// Message boxes, questions and sounds for the engine.
#include "GuiHost.h"

#include <QAbstractItemView>
#include <QAudioDevice>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>
#include <cstdio>

#include "DialogFrame.h"
#include "Hourglass.h"
#include "core/ProgramFolders.h"

// Answers the engine's requests for messages, decisions, names and sounds with Qt dialogs and a
// sound effect that belong to one window. The three message kinds all end in show, and
// askFileOfKind adds a folder memory per kind on top of askFileName. A hook that is set replaces
// running the dialog, while the folder bookkeeping around a file dialog still takes place.
GuiHost::GuiHost(QWidget* window, QString home) : window_(window), home_(std::move(home)) {}

void GuiHost::showMessage(const QString& text) { show(QMessageBox::Information, text); }

void GuiHost::showError(const QString& text) { show(QMessageBox::Critical, text); }

QString GuiHost::failureText(const ko::Error& error) const {
    return messages ? messages->failureText(error) : error.message();
}

void GuiHost::showWarning(const QString& text) { show(QMessageBox::Warning, text); }

void GuiHost::show(QMessageBox::Icon icon, const QString& text) {
    // The hook comes before the unattended check, so it gets the text in that mode too; the icon
    // is not passed on.
    if (messageHook) return messageHook(text);
    if (unattended) {
        std::fprintf(stderr, "kugelorakel: %s\n", text.toLocal8Bit().constData());
        return;
    }
    Hourglass arrow(Qt::ArrowCursor);  // a box in the middle of a long run waits for the user
    QMessageBox box(icon, QString(), text, QMessageBox::Ok, window_);
    box.exec();
}

bool GuiHost::askYesNo(const QString& text, const QString& caption) {
    if (questionHook) return questionHook(text, caption);
    Hourglass arrow(Qt::ArrowCursor);
    // Anything other than Yes counts as a no, including closing the box.
    return QMessageBox::question(window_, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> GuiHost::askText(const QString& title, const QString& prompt, const QString& text) {
    if (textHook) return textHook(title, prompt, text);
    Hourglass arrow(Qt::ArrowCursor);
    QInputDialog dialog(window_);
    dialogframe::fixedLayout(&dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    // Has to follow setWindowTitle, because the width is measured from the title the dialog has at
    // that moment.
    dialogframe::wideEnoughFor(&dialog, prompt);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // An emptied field that is accepted gives an empty string, which callers can tell from the
    // nullopt of a cancel.
    return dialog.textValue();
}

std::optional<QString> GuiHost::askFileName(QFileDialog& dialog, const QString& name, const QString& folder) {
    dialog.setDirectory(!folder.isEmpty() ? folder : lastFolder_.isEmpty() ? home_ : lastFolder_);
    if (!name.isEmpty()) dialog.selectFile(name);
    std::optional<QString> chosen;
    if (fileHook)
        chosen = fileHook(dialog);
    else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().constFirst();
    // Return on a name typed whole closes Qt's dialog but leaves the list of the names that complete it on
    // the screen, over the window, where it takes the next keys. The dialog stays for the next use.
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        if (completer->popup()->isVisible()) completer->popup()->hide();
    // With no folder given, choosing /a/b/x.txt makes /a/b the start of the next such call; a
    // cancel keeps the old folder.
    if (chosen && folder.isEmpty()) lastFolder_ = QFileInfo(*chosen).absolutePath();
    return chosen;
}

std::optional<QString> GuiHost::askFileOfKind(QFileDialog& dialog, const QString& kind, const QString& name,
                                              const QString& firstFolder) {
    // Passing a folder that is not empty is what keeps askFileName from changing lastFolder_.
    QString folder = kindFolders_.value(kind, firstFolder.isEmpty() ? home_ : firstFolder);
    std::optional<QString> chosen = askFileName(dialog, name, folder);
    if (chosen) kindFolders_[kind] = QFileInfo(*chosen).absolutePath();
    return chosen;
}

void GuiHost::playSound(const QString& fileName) {
    QString path = ko::findProgramFile(home_, fileName);
    if (path.isEmpty() || QMediaDevices::audioOutputs().isEmpty()) return;
    // The window is the parent and deletes the effect, so the destructor need not.
    if (!sound_) sound_ = new QSoundEffect(window_);
    QUrl source = QUrl::fromLocalFile(path);
    // Setting the source only when it differs spares loading the same file again for a repeated
    // sound.
    if (sound_->source() != source) sound_->setSource(source);
    sound_->stop();  // a newer start cuts off the older sound
    sound_->play();
}
