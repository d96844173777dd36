// The hourglass cursor for the life of a scope, put back however the scope ends.
#pragma once

#include <QApplication>

class Hourglass {
public:
    // `shape`: the arrow for a scope inside a long run that waits for the user.
    explicit Hourglass(Qt::CursorShape shape = Qt::WaitCursor) { QApplication::setOverrideCursor(shape); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};
