// What the statistics share: the range test, the primes, the left axis, the numbers in the titles.
#pragma once

#include <QString>
#include <array>
#include <cstddef>

#include "model/ChartData.h"

namespace ko::statistics {

// The messages the chart titles are made of.
inline constexpr int kDistributionTitle = 0;      // "Verteilung der gezogenen Zahlen"
inline constexpr int kDrawingsWord = 1;           // "Ziehungen"
inline constexpr int kAverageSumWord = 2;         // "Durchschnittliche Quersumme"
inline constexpr int kLuckyFrequencyTitle = 3;    // "Häufigkeit der Pluszahlen"
inline constexpr int kFoundWord = 10;             // "gefunden"
inline constexpr int kSumDistributionTitle = 13;  // "Verteilung der Quersummen"
inline constexpr int kAverageWord = 14;           // "Durchschnitt"
inline constexpr int kOutstandingTitle = 28;  // "Ausstehende Zahlen: Ziehungen seit dem letzten Erscheinen"
inline constexpr int kLuckyOutstandingTitle = 38;  // "Ausstehende Pluszahlen"

// Whether a drawing on the start date itself belongs to the range; the end date always does.
enum class StartDate { Counted, NotCounted };
bool inRange(double date, double start, StartDate startDate, double end);

// The fixed start dates of the lucky-number statistics.
double luckySaturdayStart();   // 7 December 1991
double luckyWednesdayStart();  // 1 December 1995
double luckyOverdueStart();    // 1 August 1995

bool isPrime(int number);             // 2, 3, 5, ..., 41
PointColour primeColour(int number);  // red for a prime, green otherwise

// Records are not validated: a byte outside the counters is left out rather than counted elsewhere.
template <std::size_t N>
bool hasCounter(const std::array<int, N>&, int value) {
    return value >= 0 && value < static_cast<int>(N);
}

// The left axis, fixed to or (automatic) spanning the smallest and the largest point value; 0 to 0 without
// points.
void setAxisToPoints(ChartData& chart, bool fixed);

// total / n rounded (halves to the even neighbour); "-" for an empty range, where it would divide by zero.
QString roundedRatio(double total, int n);

}  // namespace ko::statistics
