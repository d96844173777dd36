// Small history fixtures for the engine tests: drawings by date, written into a temporary program folder.
#pragma once

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <vector>

#include "app/MainState.h"
#include "core/Dates.h"
#include "history/Drawing.h"

namespace kotest {

inline ko::TZiehung drawing(QDate date, std::array<uint8_t, 6> numbers, uint8_t extra = 0, uint8_t lucky = 1,
                            uint8_t replay = 1, std::array<uint8_t, 6> joker = {}) {
    ko::TZiehung z;
    z.Datum = ko::dayCount(date);
    z.Zahlen = numbers;
    z.Zusatzzahl = extra;
    z.Glueckszahl = lucky;
    z.Replay = replay;
    z.Joker = joker;
    return z;
}

inline QByteArray bytesOf(const std::vector<ko::TZiehung>& records) {
    QByteArray bytes(static_cast<qsizetype>(records.size()) * ko::TZiehung::kSize, '\0');
    for (size_t i = 0; i < records.size(); ++i)
        records[i].toBytes(reinterpret_cast<uint8_t*>(bytes.data()) + i * ko::TZiehung::kSize);
    return bytes;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write fixture");
    file.write(bytes);
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The system locale the tests' drawing headers are written for: German as spoken in Switzerland ("Sa", "Mi").
inline QLocale swissGerman() { return QLocale(QLocale::German, QLocale::Switzerland); }

// A program folder with a history file and a main state on it, as after start-up; HostT answers for the
// user.
template <class HostT = ko::QuietHost>
struct BasicFixture {
    QTemporaryDir dir;
    HostT host;
    ko::MainState state{host, dir.path()};

    explicit BasicFixture(const std::vector<ko::TZiehung>& records = {}, bool withFile = true) {
        state.systemLocale = swissGerman();
        if (withFile) writeFile(state.historyPath(), bytesOf(records));
        state.messages.setLines({QStringLiteral("Memo2")});
        state.startupBegin();
        state.sortieren = true;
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
inline std::vector<ko::TZiehung> juneHistory() {
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 12}, 4, 3, 5, {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}, 0, 4, 7, {0, 4, 1, 9, 3, 7}),
            drawing(QDate(2021, 6, 9), {5, 6, 7, 8, 9, 10}, 0, 1, 2, {1, 2, 3, 4, 5, 6})};
}

}  // namespace kotest
