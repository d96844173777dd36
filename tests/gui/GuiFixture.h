// The main window on a temporary program folder with a small history, for the window tests.
#pragma once

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "TForm1.h"
#include "app/Dates.h"
#include "history/Drawing.h"

namespace guitest {

inline ko::TZiehung drawing(QDate date, std::array<uint8_t, 6> numbers, uint8_t extra, uint8_t lucky,
                            uint8_t replay, std::array<uint8_t, 6> joker) {
    ko::TZiehung z;
    z.Datum = ko::dayCount(date);
    z.Zahlen = numbers;
    z.Zusatzzahl = extra;
    z.Glueckszahl = lucky;
    z.Replay = replay;
    z.Joker = joker;
    return z;
}

// Wednesday 2, Saturday 5 and Wednesday 9 June 2021.
inline std::vector<ko::TZiehung> juneHistory() {
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 12}, 4, 3, 5, {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}, 0, 4, 7, {0, 4, 1, 9, 3, 7}),
            drawing(QDate(2021, 6, 9), {5, 6, 7, 8, 9, 10}, 0, 1, 2, {1, 2, 3, 4, 5, 6})};
}

// The main window as the program shows it, its messages and questions answered by the test.
struct FormFixture {
    QTemporaryDir home;
    std::unique_ptr<TForm1> form;
    QStringList messages;
    QStringList questions;  // caption, then text
    bool answer = true;

    explicit FormFixture(const std::vector<ko::TZiehung>& history = juneHistory()) {
        QFile file(home.filePath(QStringLiteral("ZahlenCH.dat")));
        if (file.open(QIODevice::WriteOnly))
            for (const ko::TZiehung& z : history) {
                char bytes[ko::TZiehung::kSize];
                z.toBytes(reinterpret_cast<uint8_t*>(bytes));
                file.write(bytes, sizeof bytes);
            }
        file.close();
        form = std::make_unique<TForm1>(home.path());
        // Never the user's own settings: a store of its own beside the history.
        form->state().settingsFile = home.filePath(QStringLiteral("OrakelCH.reg"));
        form->host().messageHook = [this](const QString& text) { messages << text; };
        form->host().questionHook = [this](const QString& text, const QString& caption) {
            questions << caption << text;
            return answer;
        };
        form->state().setToday(QDate(2021, 6, 12));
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
