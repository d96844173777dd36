// Message boxes, questions and sounds for the engine.
#include "GuiHost.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>

#include "app/ProgramFolders.h"

GuiHost::GuiHost(QWidget* window, QString home) : window_(window), home_(std::move(home)) {}

void GuiHost::showMessage(const QString& text) {
    if (messageHook) return messageHook(text);
    QMessageBox::information(window_, QString(), text);
}

bool GuiHost::askYesNo(const QString& text, const QString& caption) {
    if (questionHook) return questionHook(text, caption);
    return QMessageBox::question(window_, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void GuiHost::playSound(const QString& fileName) {
    QString path = ko::findProgramFile(home_, fileName);
    if (path.isEmpty() || QMediaDevices::audioOutputs().isEmpty()) return;
    if (!sound_) sound_ = new QSoundEffect(window_);
    QUrl source = QUrl::fromLocalFile(path);
    if (sound_->source() != source) sound_->setSource(source);
    sound_->stop();  // a newer start cuts off the older sound
    sound_->play();
}
