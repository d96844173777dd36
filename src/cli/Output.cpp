// What several commands print: the tip rows as check shows them, a chart as stats shows it.
#include <cmath>

#include "Cli.h"

namespace cli {

namespace {

// Formats engine state as lines of text and hands each finished line to out. printRows reads the
// tips of a MainState and printChart a ChartData; both only read what they are given and leave the
// wording of single values to the small helpers in the unnamed namespace. An empty text becomes an
// underscore, so an empty box still takes up its place between its neighbours.
QString orBlank(const QString& text) { return text.isEmpty() ? QStringLiteral("_") : text; }

QString colourName(ko::TextColour colour) {
    return colour == ko::TextColour::Red ? QStringLiteral("red") : QStringLiteral("black");
}

// A value as a whole number where it is one.
QString number(double value) {
    // The range is tested before the cast, because converting a double outside qint64 is
    // undefined; below 1e15 whole doubles are also exact. 12.0 prints as 12 and 2.5 as 2.5, while
    // an infinity or NaN takes the second branch.
    return value == std::floor(value) && std::fabs(value) < 1e15 ? QString::number(static_cast<qint64>(value))
                                                                 : QString::number(value);
}

QString colourName(ko::PointColour colour) {
    switch (colour) {
        case ko::PointColour::Red:
            return QStringLiteral("red");
        case ko::PointColour::Green:
            return QStringLiteral("green");
        default:
            return QStringLiteral("default");
    }
}

}  // namespace

void printRows(const ko::MainState& s) {
    for (int r = 0; r < 14; ++r) {
        const ko::TipRow& row = s.tips().rows[r];
        QStringList boxes, marks;
        for (int b = 0; b < 6; ++b) {
            boxes << orBlank(row.boxes[b]);
            marks << QString::number(static_cast<int>(row.marks[b]));
        }
        // The six texts go in through one arg call, which replaces %2 to %7 in a single pass; a
        // box text such as "%3" is therefore not taken for a placeholder.
        out(QStringLiteral("%1: %2 | %3 | sum %4 | hits %5 (%6) | marks %7")
                .arg(r + 1)
                .arg(boxes.join(u' '), orBlank(row.lucky), orBlank(row.sumLabel), orBlank(row.hitsLabel),
                     colourName(row.hitsColour), marks.join(u' ')));
    }
    QStringList tally;
    for (int h = 0; h <= 6; ++h)
        tally
            << QStringLiteral("%1:%2/%3").arg(h).arg(s.tips().Statistik[h][0]).arg(s.tips().Statistik[h][1]);
    out(QStringLiteral("Statistik: ") + tally.join(u' '));
    out(QStringLiteral("Losnummer: %1 (%2)")
            .arg(s.tips().LosnummerCaption, colourName(s.tips().LosnummerColour)));
}

void printChart(const ko::ChartData& chart) {
    out(QStringLiteral("title: ") + chart.bottomTitle);
    out(chart.axisFixed ? QStringLiteral("axis: %1 %2").arg(number(chart.axisMin), number(chart.axisMax))
                        : QStringLiteral("axis: auto"));
    for (const ko::ChartPoint& p : chart.points)
        out(QStringLiteral("%1 %2 %3").arg(number(p.x), number(p.y), colourName(p.colour)));
}

}  // namespace cli
