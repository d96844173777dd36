// Small history fixtures: drawings by date and the files that hold them.
#include "support/TestHistory.h"

#include <QFile>
#include <stdexcept>

namespace kotest {

// Builds drawing records from plain values and turns them into the bytes of a history file.
// juneHistory supplies ready records, bytesOf lays them end to end, and writeFile and readFile
// carry bytes to and from the disk.
ko::TZiehung drawing(QDate date, std::array<uint8_t, 6> numbers, uint8_t extra, uint8_t lucky, uint8_t replay,
                     std::array<uint8_t, 6> joker) {
    ko::TZiehung z;
    z.Datum = ko::dayCount(date);
    z.Zahlen = numbers;
    z.Zusatzzahl = extra;
    z.Glueckszahl = lucky;
    z.Replay = replay;
    z.Joker = joker;
    return z;
}

QByteArray bytesOf(const std::vector<ko::TZiehung>& records) {
    // There is no header or separator: record i starts at i * kSize, so three records take 3 *
    // kSize bytes and an empty list gives an empty file.
    QByteArray bytes(static_cast<qsizetype>(records.size()) * ko::TZiehung::kSize, '\0');
    for (size_t i = 0; i < records.size(); ++i)
        records[i].toBytes(reinterpret_cast<uint8_t*>(bytes.data()) + i * ko::TZiehung::kSize);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write fixture");
    // The file is closed when it leaves scope, so the bytes are flushed by the time the caller
    // goes on.
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QLocale swissGerman() { return QLocale(QLocale::German, QLocale::Switzerland); }

std::vector<ko::TZiehung> juneHistory() {
    // Only the first record has a Zusatzzahl other than 0, and the Joker of the second begins with
    // 0.
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 12}, 4, 3, 5, {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}, 0, 4, 7, {0, 4, 1, 9, 3, 7}),
            drawing(QDate(2021, 6, 9), {5, 6, 7, 8, 9, 10}, 0, 1, 2, {1, 2, 3, 4, 5, 6})};
}

}  // namespace kotest
