// The print-out of the tip rows, built whole before the old file is replaced.
#include "formats/Printout.h"

#include <QDir>

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "core/TextCodec.h"

namespace ko {

namespace {

// Converts all six boxes before the line is put together, so one bad box ends the whole print-out
// with an error. The lucky number is copied as text without conversion.
QString rowLine(int rowNumber, const TipRow& row, const QString& rowWord) {
    QStringList numbers;
    for (int b = 0; b < 6; ++b) {
        auto value = toInt(row.boxes[b]);
        if (!value)
            throw Error(QStringLiteral("'%1' ist kein gültiger Integerwert (%2. Tipp, Zahl %3); "
                                       "der Ausdruck wurde nicht geschrieben.")
                            .arg(row.boxes[b])
                            .arg(rowNumber)
                            .arg(b + 1),
                        kNoIntegerMessage, row.boxes[b],
                        QStringLiteral("%1. %2").arg(rowNumber).arg(rowWord));
        // Width 2 pads single digits on the left, so 7 becomes " 7" and the columns of all rows
        // line up.
        numbers << QStringLiteral("%1").arg(*value, 2);
    }
    return QStringLiteral("%1. ").arg(rowNumber, 2) + rowWord + QStringLiteral(": ") +
           numbers.join(QStringLiteral("   ")) + QStringLiteral("  Plus: ") + row.lucky;
}

}  // namespace

double nextDrawingDate(double shownDate, bool saturdays, bool wednesdays) {
    // With one filter or none the same weekday comes round again, hence seven days. Only with both
    // does the weekday matter: Wednesday + 3 is Saturday, and Saturday + 4 is Wednesday.
    if (!(saturdays && wednesdays)) return shownDate + 7;
    return shownDate + (isWednesday(shownDate) ? 3 : 4);
}

QStringList printoutLines(const std::array<TipRow, 14>& rows, const QString& rowWord, double nextDrawing) {
    QStringList lines{QStringLiteral("Brandlofs Kugelorakel Tipp für ") + formatDdddDdMmYy(nextDrawing),
                      QString(46, u'~'), QString()};
    // The printed number is the row's position, not a running count: if row 2 is empty, row 3
    // still prints as 3.
    for (int r = 0; r < 14; ++r)
        if (!rows[r].boxes[0].isEmpty()) lines << rowLine(r + 1, rows[r], rowWord);
    return lines;
}

QString writePrintout(const QString& folder, const std::array<TipRow, 14>& rows, const QString& rowWord,
                      double nextDrawing) {
    // The lines are built and encoded first, so a row that does not convert throws before the file
    // is touched.
    QByteArray bytes = textFileBytes(printoutLines(rows, rowWord, nextDrawing));
    QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(kPrintoutFileName));
    writeFileBytes(path, bytes, QStringLiteral("Der Ausdruck"));
    return path;
}

}  // namespace ko
