// The application object: a failure that escapes an event handler is reported, and the program goes on.
#pragma once

#include <QApplication>
#include <functional>

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // Where an escaped failure is told; unset: standard error.
    std::function<void(const QString& text)> report;

    bool notify(QObject* receiver, QEvent* event) override;

    // The text a failure that nothing else caught is reported with.
    static QString failureText(const std::exception& failure);
};
