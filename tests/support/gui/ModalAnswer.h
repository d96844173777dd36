// Acting from inside an event loop the test does not hold: a modal dialog's, or the one a long run of the
// window lets events through.
#pragma once

#include <QApplication>
#include <functional>

class QFileDialog;

namespace guitest {

// Runs `act` once, as soon as `ready` holds; `ready` is asked every `intervalMs` from whatever event loop
// runs.
void whenReady(std::function<bool()> ready, std::function<void()> act, int intervalMs = 10);

// Answers a modal dialog the window opens: waits until it is the active modal widget, then acts on it.
template <class Dialog>
void whenShown(std::function<void(Dialog*)> act, int intervalMs = 10) {
    auto shown = [] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible() ? dialog : nullptr;
    };
    whenReady([shown] { return shown() != nullptr; }, [shown, act] { act(shown()); }, intervalMs);
}

// Chooses `path` in a file dialog that is shown, as a user typing it would, and accepts. Qt's selectFile()
// leaves the name field alone once that field has the focus, which a shown dialog gives it sooner or later.
void chooseFile(QFileDialog* dialog, const QString& path);

}  // namespace guitest
