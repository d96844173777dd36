// Button9Click, Button10Click and Button11Click: how many drawings had 0 to 6 primes, odd or even numbers.
#include <algorithm>

#include "app/MainState.h"
#include "statistics/StatisticsSupport.h"

namespace ko {

using namespace statistics;

namespace {

enum class Characteristic { Primes, Odd, Even };

int characteristicOf(const TZiehung& z, Characteristic characteristic) {
    return static_cast<int>(std::count_if(z.Zahlen.begin(), z.Zahlen.end(), [characteristic](int n) {
        switch (characteristic) {
            case Characteristic::Primes:
                return isPrime(n);
            case Characteristic::Odd:
                return n % 2 == 1;
            default:
                return n % 2 == 0;
        }
    }));
}

struct TitleParts {
    int before;  // message line before the number of drawings
    int after;   // message line after the percentage
    const char* separator;
};

TitleParts titleOf(Characteristic characteristic) {
    switch (characteristic) {
        case Characteristic::Primes:
            return {44, 45, ". "};
        case Characteristic::Odd:
            return {46, 47, ".  "};
        default:
            return {48, 49, ".  "};
    }
}

// One procedure for the three characteristics; it leaves the last drawing of the range in the check drawing.
void perDrawingStatistic(MainState& s, Characteristic characteristic) {
    auto snapshot = s.history().snapshot();
    s.aktDatum = s.DateTimePicker2;
    double end = s.DateTimePicker1;
    std::array<int, 7> counts{};
    int n = 0;
    for (const TZiehung& z : snapshot->records) {
        if (!inRange(z.Datum, s.aktDatum, StartDate::NotCounted, end) || !s.passesDayFilter(z.Datum))
            continue;
        ++n;
        for (int i = 1; i <= 8; ++i) s.Zahl[i] = z.numberByte(i);
        ++counts[characteristicOf(z, characteristic)];
    }
    ChartData chart;
    double total = 0;  // primes, odd or even numbers drawn in all
    for (int c = 0; c <= 6; ++c) {
        chart.points.push_back({double(c), double(counts[c])});
        total += double(c) * counts[c];
    }
    setAxisToPoints(chart, true);
    const TitleParts title = titleOf(characteristic);
    const MessageList& m = s.messages;
    chart.bottomTitle = m.text(title.before) + u' ' + QString::number(n) + u' ' + m.text(1) +
                        QString::fromLatin1(title.separator) + roundedRatio(total * 100, 6 * n) +
                        QStringLiteral("% ") + m.text(title.after) + u'.';
    publish(s.Chart1, std::move(chart));
    s.statisticPage = kChartPage;
}

}  // namespace

void MainState::Button9Click() { perDrawingStatistic(*this, Characteristic::Primes); }
void MainState::Button10Click() { perDrawingStatistic(*this, Characteristic::Odd); }
void MainState::Button11Click() { perDrawingStatistic(*this, Characteristic::Even); }

}  // namespace ko
