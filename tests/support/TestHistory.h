// Small history fixtures for the engine tests: drawings by date, written into a temporary program folder.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/MainState.h"
#include "core/Dates.h"
#include "model/Drawing.h"

namespace kotest {

ko::TZiehung drawing(QDate date, std::array<uint8_t, 6> numbers, uint8_t extra = 0, uint8_t lucky = 1,
                     uint8_t replay = 1, std::array<uint8_t, 6> joker = {});
// The records as the history file holds them.
QByteArray bytesOf(const std::vector<ko::TZiehung>& records);
// Throws std::runtime_error when the file cannot be written.
void writeFile(const QString& path, const QByteArray& bytes);
// Empty when the file cannot be read.
QByteArray readFile(const QString& path);

// The system locale the tests' drawing headers are written for: German as spoken in Switzerland ("Sa", "Mi").
QLocale swissGerman();

// A program folder with a history file and a main state on it, as after start-up; HostT answers for the
// user.
template <class HostT = ko::QuietHost>
struct BasicFixture {
    QTemporaryDir dir;
    HostT host;
    ko::MainState state{host, dir.path()};

    explicit BasicFixture(const std::vector<ko::TZiehung>& records = {}, bool withFile = true) {
        state.setSystemLocale(swissGerman());
        if (withFile) writeFile(state.historyPath(), bytesOf(records));
        state.setMessageLines({QStringLiteral("Memo2")});
        state.startupBegin();
        state.setSortieren(true);
    }
    void setRow(int row, std::initializer_list<const char*> numbers, const char* lucky = "-") {
        int b = 0;
        for (const char* n : numbers) state.setBoxText(row, b++, QString::fromLatin1(n));
        state.setLuckyText(row, QString::fromLatin1(lucky));
    }
    void evaluate(QDate date) {
        state.setDateTimePicker1(ko::dayCount(date));
        state.SpeedButton5Click();
    }
};
struct Fixture : BasicFixture<> {
    using BasicFixture::BasicFixture;
};

// Wednesday 2, Saturday 5 and Wednesday 9 June 2021.
std::vector<ko::TZiehung> juneHistory();

}  // namespace kotest
