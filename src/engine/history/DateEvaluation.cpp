// The evaluation for a date: the drawing chosen and its header texts.
#include "history/DateEvaluation.h"

#include "core/Dates.h"

namespace ko {

EvaluatedDrawing evaluatedDrawing(const std::vector<TZiehung>& records, double date) {
    size_t count = records.size();
    if (count == 0) return {};
    // The first record on or after the date; when it is the newest record it is shown as the newest.
    size_t found = 0;
    while (found < count && records[found].Datum < date) ++found;
    bool newest = found >= count - 1;
    EvaluatedDrawing result;
    result.position = static_cast<int>(newest ? count - 1 : found);
    if (newest && records[count - 1].Datum > 0) {
        result.shown = count - 1;
        result.blanks = count == 1 || found > 0 ? "  " : "   ";
    } else if (!newest) {
        result.shown = found;
        result.blanks = found == 0 ? "   " : "  ";
    }
    return result;
}

EvaluatedHeader evaluatedHeader(const TZiehung& z, const char* blanks, const QLocale& locale) {
    EvaluatedHeader header;
    header.Zahl = checkDrawingOf(z);
    for (uint8_t digit : z.Joker) header.Super6Zahl += QString::number(digit);

    QString date = formatDddDdMmYy(z.Datum, locale);
    header.Label77 = date + QStringLiteral("   ");
    for (uint8_t digit : z.Joker) header.Label77 += QString::number(digit) + u' ';
    header.Label29 = date + QString::fromLatin1(blanks);
    for (uint8_t n : z.Zahlen) header.Label29 += QStringLiteral("  ") + QString::number(n);
    header.Label13 = QStringLiteral("QS: ") + QString::number(z.sumOfNumbers());
    header.Label29 += QStringLiteral("     G:") + QString::number(z.Glueckszahl) + QStringLiteral("   R:") +
                      QString::number(z.Replay);
    return header;
}

}  // namespace ko
