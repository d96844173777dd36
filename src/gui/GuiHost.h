// What the engine asks of the windows: message boxes, yes/no questions and the sound of a good row.
#pragma once

#include <QString>
#include <functional>

#include "app/Host.h"

class QSoundEffect;
class QWidget;

class GuiHost : public ko::Host {
  public:
    GuiHost(QWidget* window, QString home);

    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text, const QString& caption) override;
    // No sound file or no audio device: silent.
    void playSound(const QString& fileName) override;

    // When set, these answer instead of a message box (the window tests have no user).
    std::function<void(const QString& text)> messageHook;
    std::function<bool(const QString& text, const QString& caption)> questionHook;

  private:
    QWidget* window_;
    QString home_;
    QSoundEffect* sound_ = nullptr;  // made for the first sound
};
