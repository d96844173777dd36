// The evaluation for a date: which drawing it shows and the header texts it shows it with.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

#include "model/Drawing.h"
#include "model/RowCheck.h"

namespace ko {

// The drawing the evaluation shows: the first on or after the date, shown as the newest when it is the newest
// record or when none is; no drawing for an empty history or a newest record without a date.
struct EvaluatedDrawing {
    int position = 0;             // the new Position
    std::optional<size_t> shown;  // the record shown
    const char* blanks = "  ";    // what separates the date from the numbers in the header
};
EvaluatedDrawing evaluatedDrawing(const std::vector<TZiehung>& records, double date);

// The header texts of an evaluated drawing.
struct EvaluatedHeader {
    QString Label77;  // date and Joker digits
    QString Label29;  // date, numbers, lucky number and Replay number
    QString Label13;  // the sum of the numbers
    QString Super6Zahl;
    CheckDrawing Zahl{};
};
EvaluatedHeader evaluatedHeader(const TZiehung& z, const char* blanks, const QLocale& locale);

}  // namespace ko
