// The tip calculation through the main state's button: rows, locks, budget, stop, seed, lucky numbers,
// failures.
#include <gtest/gtest.h>

#include <set>

#include "TestHistory.h"
#include "core/Errors.h"
#include "core/IntConv.h"

using namespace ko;
using kotest::drawing;

namespace {

QStringList messageLines() {
    QStringList lines;
    for (int i = 0; i < 60; ++i) lines << QStringLiteral("M%1").arg(i);
    return lines;
}

// Twice a week from 2019 on, numbers from a fixed sequence, so that the statistics have something to show.
std::vector<TZiehung> longHistory(int count) {
    std::vector<TZiehung> records;
    RandomGenerator random;
    random.seed(7);
    QDate date(2019, 1, 2);
    for (int i = 0; i < count; ++i, date = date.addDays(i % 2 ? 3 : 4)) {
        std::array<uint8_t, 6> numbers{};
        for (int k = 0; k < 6;) {
            auto n = static_cast<uint8_t>(random.next(42) + 1);
            if (std::find(numbers.begin(), numbers.begin() + k, n) == numbers.begin() + k) numbers[k++] = n;
        }
        records.push_back(drawing(date, numbers, 0, static_cast<uint8_t>(random.next(6) + 1)));
    }
    return records;
}

struct Calc : kotest::Fixture {
    explicit Calc(const std::vector<TZiehung>& records = longHistory(200)) : Fixture(records) {
        state.messages.setLines(messageLines());
        state.setDateTimePicker1(dayCount(QDate(2030, 1, 1)));
        state.setDateTimePicker2(dayCount(QDate(2018, 1, 1)));
        state.random.seed(123);
    }
    std::vector<std::array<int, 6>> numbers() const {
        std::vector<std::array<int, 6>> all;
        for (const TipRow& row : state.rows) {
            std::array<int, 6> values{};
            for (int b = 0; b < 6; ++b) values[b] = toInt(row.boxes[b]).value_or(0);
            all.push_back(values);
        }
        return all;
    }
};

}  // namespace

TEST(Calculation, DefaultParametersFillEveryRowAndEndWithLine26) {
    Calc c;
    c.state.Label28Click();
    for (const TipRow& row : c.state.rows) {
        EXPECT_FALSE(row.isEmpty());
        std::set<int> distinct;
        for (const QString& box : row.boxes) distinct.insert(toInt(box).value_or(0));
        EXPECT_EQ(distinct.size(), 6u);
    }
    EXPECT_EQ(c.state.statusPanel1, QStringLiteral("M26"));
    EXPECT_TRUE(c.state.calculationComplete);
    EXPECT_FALSE(c.state.calculationRunning());
    EXPECT_TRUE(c.state.sortieren);
    EXPECT_GT(c.state.calculationAttempts, 13);
}

TEST(Calculation, TheSameSeedGivesTheSameRows) {
    Calc a, b;
    a.state.Label28Click();
    b.state.Label28Click();
    EXPECT_EQ(a.numbers(), b.numbers());
    EXPECT_EQ(a.state.calculationPool, b.state.calculationPool);
    Calc other;
    other.state.random.seed(124);
    other.state.Label28Click();
    EXPECT_NE(a.numbers(), other.numbers());
}
