// The main window on a temporary program folder with a small history, for the window tests.
#pragma once

#include <QDate>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "TForm1.h"
#include "support/TestHistory.h"

namespace guitest {

using kotest::drawing;
using kotest::juneHistory;

// The main window as the program shows it, its messages and questions answered by the test.
struct FormFixture {
    QTemporaryDir home;
    std::unique_ptr<TForm1> form;
    QStringList messages;
    QStringList questions;  // caption, then text
    bool answer = true;

    explicit FormFixture(const std::vector<ko::TZiehung>& history = juneHistory());

    // Shows the window and waits until its start-up has run.
    bool start();

    ko::MainState& state() { return form->state(); }

    template <class T>
    T* find(const QString& name) {
        T* widget = form->findChild<T*>(name);
        if (!widget) qFatal("no control %s", qPrintable(name));
        return widget;
    }
};

}  // namespace guitest
