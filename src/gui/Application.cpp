// The application object.
#include "Application.h"

#include <cstdio>
#include <new>

#include "core/Errors.h"

// Passes events on to Qt inside a try block, so that a std::exception leaving a handler ends in
// notify(), is turned into a text and goes to `report` or standard error.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

QString Application::failureText(const std::exception& failure) {
    // The program's own errors carry a finished message; what() is used only when neither cast
    // fits.
    if (auto* error = dynamic_cast<const ko::Error*>(&failure)) return error->message();
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return QStringLiteral("Für diese Aktion reicht der Arbeitsspeicher nicht; sie wurde abgebrochen.");
    return QStringLiteral("Unerwarteter Fehler, die Aktion wurde abgebrochen: %1")
        .arg(QString::fromLocal8Bit(failure.what()));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        // Like the handler's own failure: its text is shown and the program goes on.
        QString text = failureText(failure);
        if (report)
            report(text);
        else
            std::fprintf(stderr, "kugelorakel: %s\n", text.toLocal8Bit().constData());
    }
    // Reached only after a failure: the event counts as not handled.
    return false;
}
