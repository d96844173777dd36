// Tip files: writing the rows, reading them back, the proposed file name.
#include "formats/TipFile.h"

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/TextCodec.h"

namespace ko {

namespace {

// The text of `line` up to its first comma, which is taken away with it; nullopt when there is no comma.
std::optional<QString> takeField(QString& line) {
    qsizetype comma = line.indexOf(u',');
    if (comma < 0) return std::nullopt;
    QString field = line.left(comma);
    line.remove(0, comma + 1);
    return field;
}

}  // namespace

QString tipFileLine(const TipRow& row) {
    QString line;
    for (const QString& box : row.boxes) line += box + u',';
    return line + row.lucky;
}

TipLine splitTipLine(QString line) {
    TipLine result;
    for (int b = 0; b < 5; ++b) result.boxes[b] = takeField(line).value_or(QString());
    if (auto sixth = takeField(line)) {
        result.boxes[5] = *sixth;
        result.lucky = line;
    } else {
        result.boxes[5] = line;
        result.lucky = QStringLiteral("-");
    }
    return result;
}

QString defaultTipFileName(double endDate, double today) {
    double nameDate = today;
    switch (weekdayOf(endDate)) {
        case 3:  // Wednesday: the Saturday after
        case 7:  // Sunday: the Wednesday after
            nameDate = endDate + 3;
            break;
        case 6:  // Saturday: the Wednesday after
            nameDate = endDate + 4;
            break;
    }
    return formatYyyymmdd(roundHalfEven(nameDate)) + QStringLiteral(".hlt");
}

void saveTipFile(const std::array<TipRow, 14>& rows, const QString& path) {
    QStringList lines;
    for (const TipRow& row : rows) lines << tipFileLine(row);
    writeTextLines(path, lines, QStringLiteral("Die Tippdatei"));
}

std::array<TipLine, 14> readTipFile(const QString& path) {
    // Only the lines of the fourteen rows are read, each whole; a file larger than any tip file is refused.
    QStringList lines = readFirstTextLines(path, 14, kMaxTextFileSize);
    std::array<TipLine, 14> rows;
    for (int r = 0; r < 14; ++r) rows[r] = splitTipLine(lines.value(r));
    return rows;
}

}  // namespace ko
