// The main window on a temporary program folder with a small history, for the window tests.
#pragma once

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "../engine/TestHistory.h"
#include "TForm1.h"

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

    explicit FormFixture(const std::vector<ko::TZiehung>& history = juneHistory()) {
        kotest::writeFile(home.filePath(QStringLiteral("ZahlenCH.dat")), kotest::bytesOf(history));
        form = std::make_unique<TForm1>(home.path());
        // Never the user's own settings: a store of its own beside the history.
        form->state().settingsFile = home.filePath(QStringLiteral("OrakelCH.reg"));
        form->host().messageHook = [this](const QString& text) { messages << text; };
        form->host().questionHook = [this](const QString& text, const QString& caption) {
            questions << caption << text;
            return answer;
        };
        form->state().setToday(QDate(2021, 6, 12));
        form->state().systemLocale = kotest::swissGerman();
    }

    // Shows the window and waits until its start-up has run.
    bool start() {
        form->show();
        return QTest::qWaitFor([this] { return form->startupFinished(); }, 5000);
    }

    ko::MainState& state() { return form->state(); }

    template <class T>
    T* find(const QString& name) {
        T* widget = form->findChild<T*>(name);
        if (!widget) qFatal("no control %s", qPrintable(name));
        return widget;
    }
};

}  // namespace guitest
