// The tip calculation through the main state's button: rows, locks, budget, stop, seed, lucky numbers,
// failures.
#include <gtest/gtest.h>

#include <set>

#include "core/Errors.h"
#include "core/IntConv.h"
#include "generation/LineCount.h"
#include "support/StatePreset.h"
#include "support/TestHistory.h"

using namespace ko;
using kotest::drawing;

namespace {

// Drives the tip calculation through the main state's click handlers, without a window. A fixture
// supplies a generated history, a date range around it, a fixed seed and message lines that are
// their own numbers, so a status of "M26" names the line that was chosen. Tests set parameters or
// lock rows, call the button's handler, and then look at the rows, the status, the attempt counter
// and the generator's state. Hooks passed to the handler stand in for the window: they watch
// progress, click again during a run, or answer the number dialog.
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
    // The steps alternate between four and three days: Wednesday 2 January 2019, Sunday 6 January,
    // Wednesday 9 January.
    for (int i = 0; i < count; ++i, date = date.addDays(i % 2 ? 3 : 4)) {
        std::array<uint8_t, 6> numbers{};
        // The index moves on only when the number is not among those already taken, so a repeated
        // draw is thrown away and six different numbers result.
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
        state.setMessageLines(messageLines());
        state.setDateTimePicker1(dayCount(QDate(2030, 1, 1)));
        state.setDateTimePicker2(dayCount(QDate(2018, 1, 1)));
        state.random().seed(123);
    }
    std::vector<std::array<int, 6>> numbers() const {
        std::vector<std::array<int, 6>> all;
        for (const TipRow& row : state.tips().rows) {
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
    for (const TipRow& row : c.state.tips().rows) {
        EXPECT_FALSE(row.isEmpty());
        std::set<int> distinct;
        for (const QString& box : row.boxes) distinct.insert(toInt(box).value_or(0));
        EXPECT_EQ(distinct.size(), 6u);
    }
    EXPECT_EQ(c.state.statusBar().panel1(), QStringLiteral("M26"));
    EXPECT_TRUE(c.state.calculation().calculationComplete);
    EXPECT_FALSE(c.state.calculationRunning());
    EXPECT_TRUE(c.state.tips().sortieren);
    EXPECT_GT(c.state.calculation().calculationAttempts, 13);
}

TEST(Calculation, TheSameSeedGivesTheSameRows) {
    Calc a, b;
    a.state.Label28Click();
    b.state.Label28Click();
    EXPECT_EQ(a.numbers(), b.numbers());
    EXPECT_EQ(a.state.calculation().calculationPool, b.state.calculation().calculationPool);
    Calc other;
    other.state.random().seed(124);
    other.state.Label28Click();
    EXPECT_NE(a.numbers(), other.numbers());
}

namespace {

// The parameter changes the run shows, with the attempt at which it showed them.
struct ChangeLog {
    struct Entry {
        int attempt;
        bool CheckBox8;
        int UpDown4, UpDown5, UpDown6;
        bool operator==(const Entry&) const = default;
        bool sameControls(const Entry& o) const {
            return CheckBox8 == o.CheckBox8 && UpDown4 == o.UpDown4 && UpDown5 == o.UpDown5 &&
                   UpDown6 == o.UpDown6;
        }
    };
    std::vector<Entry> entries;
    int attempt = 0;  // the counter before the attempt under way: a change at counter n shows as n - 1
    CalculationHooks hooks(MainState& s) {
        CalculationHooks h;
        h.attempt = [this](const CalculationProgress& p) { attempt = p.attempts; };
        h.changed = [this, &s] {
            Entry e{attempt, s.params().CheckBox[box::kForcePair], s.params().UpDown[spin::kLastDrawingMax],
                    s.params().UpDown[spin::kSecondLastDrawingMax], s.params().UpDown[spin::kRangeHits]};
            if (entries.empty() || !entries.back().sameControls(e)) entries.push_back(e);
        };
        return h;
    }
};

// Locks rows 1 to `count` with rows that pass nothing else, so the next row starts the budget.
void lockFirstRows(Calc& c, int count) {
    for (int r = 0; r < count; ++r) {
        c.setRow(r, {"1", "2", "3", "4", "5", "6"});
        c.state.setLocked(r, true);
    }
}

}  // namespace

TEST(Calculation, LockedRowsKeepTheirNumbersAndLaterRowsAreTestedAgainstThem) {
    Calc c;
    c.setRow(2, {"4", "9", "17", "25", "33", "40"}, "5");
    c.state.setLocked(2, true);
    c.setRow(6, {"1", "10", "20", "30", "35", "41"}, "4");
    c.state.setLocked(6, true);
    c.state.setUpDown(spin::kRowCount, 5);
    c.state.setCheckBox(box::kOverlapWithEachRow, true);  // every earlier row within 0..0 common numbers
    c.state.setUpDown(spin::kMaxOverlap, 0);
    c.state.Label28Click();
    auto rows = c.numbers();
    EXPECT_EQ(rows[2], (std::array<int, 6>{4, 9, 17, 25, 33, 40}));
    EXPECT_EQ(c.state.tips().rows[2].lucky, "-");
    EXPECT_EQ(c.state.tips().rows[6].lucky, "4");
    // Rows 4 and 5 come after the locked row 3 and share nothing with any earlier row.
    for (int r = 3; r < 5; ++r)
        for (int earlier = 0; earlier < r; ++earlier)
            for (int n : rows[r])
                EXPECT_EQ(std::count(rows[earlier].begin(), rows[earlier].end(), n), 0)
                    << "row " << r + 1 << " shares " << n << " with row " << earlier + 1;
    for (int r = 7; r < 14; ++r) EXPECT_TRUE(c.state.tips().rows[r].isEmpty());
    EXPECT_EQ(c.state.tips().rows[13].lucky, "-");
}

TEST(Calculation, ALockedRowThatIsNotSixNumbersStopsBeforeAnythingChanges) {
    Calc c;
    c.setRow(0, {"1", "2", "3", "4", "5", "6"});
    c.state.setLocked(4, true);  // empty
    c.state.statusBar().setPanel1("before");
    const uint32_t seed = c.state.random().state();
    try {
        c.state.Label28Click();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Reihe 5"))) << e.message().toStdString();
    }
    EXPECT_EQ(c.state.tips().rows[0].boxes[5], "6");
    EXPECT_EQ(c.state.statusBar().panel1(), "before");
    EXPECT_EQ(c.state.random().state(), seed);
    EXPECT_FALSE(c.state.calculationRunning());
}

TEST(Calculation, BudgetDrivenChangesFromRowThreeAndTheirRestoring) {
    for (int lockedRows : {2, 7}) {
        Calc c;
        lockFirstRows(c, lockedRows);
        c.state.setUpDown(spin::kRunsInThousands, 21);  // 21000 attempts
        c.state.setCheckBox(box::kForcePair, true);
        c.state.setUpDown(spin::kMinSum, 279);  // no sum is that high: every candidate fails
        ChangeLog log;
        c.state.Label28Click(log.hooks(c.state));
        const bool row8 = lockedRows == 7;
        std::vector<ChangeLog::Entry> expected{
            {999, true, 0, 1, 6},
            {10499, false, 0, 1, 6},
            {10999, false, row8 ? 0 : 1, 2, 6},
            {15999, false, 2, row8 ? 2 : 3, 6},
        };
        std::vector<ChangeLog::Entry> seen(log.entries.begin() + 1, log.entries.end() - 1);
        EXPECT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < std::min(seen.size(), expected.size()); ++i)
            EXPECT_EQ(seen[i], expected[i]) << lockedRows << " entry " << i << " at " << seen[i].attempt;
        EXPECT_EQ(log.entries.back(), (ChangeLog::Entry{20999, true, 0, 1, 5}));
        EXPECT_TRUE(c.state.params().CheckBox[box::kForcePair]);
        EXPECT_EQ(c.state.statusBar().panel1(), "M25");
        EXPECT_EQ(c.state.calculation().calculationAttempts, 21000);
        EXPECT_FALSE(c.state.calculation().calculationComplete);
        EXPECT_TRUE(c.state.tips().rows[lockedRows].isEmpty());
    }
}

TEST(Calculation, TheBudgetSharedByAllRowsRunsOutAtOneThousand) {
    Calc c;
    c.state.setUpDown(spin::kRunsInThousands, 1);
    c.state.setCheckBox(box::kForcePair, false);
    c.state.setUpDown(spin::kRecentSecondHits, 2);  // almost nothing passes
    c.state.setUpDown(spin::kRecentSecondDrawings, 200);
    c.state.Label28Click();
    EXPECT_EQ(c.state.calculation().calculationAttempts, 1000);
    EXPECT_EQ(c.state.statusBar().panel1(), "M25");
    EXPECT_TRUE(c.state.tips().rows[13].isEmpty());
    EXPECT_FALSE(c.state.params().CheckBox[box::kForcePair]);
    EXPECT_TRUE(c.state.charts().Chart1.points.empty());  // the history tests empty the chart
}

TEST(Calculation, AStopEndsTheRowsAndTheRunEndsNormally) {
    Calc c;
    CalculationHooks hooks;
    int calls = 0;
    hooks.attempt = [&](const CalculationProgress& p) {
        EXPECT_TRUE(c.state.calculationRunning());
        if (p.row == 3 && ++calls == 1) c.state.Label28Click();  // the click arrives while events run
    };
    c.state.Label28Click(hooks);
    EXPECT_FALSE(c.state.calculationRunning());
    EXPECT_FALSE(c.state.tips().rows[1].isEmpty());
    for (int r = 3; r < 14; ++r) EXPECT_TRUE(c.state.tips().rows[r].isEmpty()) << r;
    EXPECT_EQ(c.state.statusBar().panel1(), "M26");
    EXPECT_FALSE(c.state.calculation().calculationComplete);
    EXPECT_TRUE(c.state.tips().sortieren);
}

TEST(Calculation, APoolOfFewerThanSixNumbersMakesNoAttempt) {
    Calc c;
    c.state.setCheckBox(box::kOnlyPreferred,
                        true);  // only preferred numbers: empty unless the statistics add some
    for (int n : {2, 14, 10, 1, 6, 7, 11, 12, 13, 19}) c.state.setCheckBox(n, false);
    c.setRow(4, {"4", "9", "17", "25", "33", "40"});
    c.state.setLocked(4, true);
    RandomGenerator expected;
    expected.seed(c.state.random().state());
    for (int unlocked = 0; unlocked < 13; ++unlocked) expected.next(6);  // one lucky number per unlocked row
    c.state.Label28Click();
    EXPECT_TRUE(c.state.calculation().calculationPool.empty());
    EXPECT_EQ(c.state.calculation().calculationAttempts, 0);
    EXPECT_EQ(c.state.statusBar().panel1(), "M25");
    EXPECT_EQ(c.state.tips().rows[4].boxes[0], "4");
    EXPECT_TRUE(c.state.tips().rows[0].isEmpty());
    EXPECT_EQ(c.state.random().state(), expected.state());
}

namespace {

// Lucky numbers drawn 10, 10, 12, 3, 9, 11 times, the 3s first, so 3 is the longest outstanding of 1 to 3.
std::vector<TZiehung> luckyHistory() {
    // One entry per drawing, oldest first: twelve 3s, then ten 1s, ten 2s, three 4s, nine 5s and
    // eleven 6s, 55 in all. They overwrite the lucky numbers of a generated history of that
    // length.
    std::vector<int> lucky;
    for (auto [number, count] : {std::pair{3, 12}, {1, 10}, {2, 10}, {4, 3}, {5, 9}, {6, 11}})
        lucky.insert(lucky.end(), count, number);
    std::vector<TZiehung> records = longHistory(int(lucky.size()));
    for (size_t i = 0; i < lucky.size(); ++i) records[i].Glueckszahl = static_cast<uint8_t>(lucky[i]);
    return records;
}

}  // namespace

TEST(Calculation, LuckyNumberOptions) {
    for (auto [on, option, expected] : {std::tuple{true, 1, "1"}, {true, 2, "3"}, {false, 0, "-"}}) {
        Calc c(luckyHistory());
        c.state.setCheckBox(box::kLuckyNumbers, on);
        c.state.setRadioGroup1(option);
        c.state.setUpDown(spin::kRowCount, 3);
        c.state.Label28Click();
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(c.state.tips().rows[r].lucky, expected) << option << " row " << r;
        if (option > 0) {
            EXPECT_EQ(c.state.charts().Chart1.points.size(), 6u);
        }
    }
    Calc c;
    c.state.Label28Click();
    for (const TipRow& row : c.state.tips().rows) {
        auto lucky = toInt(row.lucky);
        ASSERT_TRUE(lucky);
        EXPECT_TRUE(*lucky >= 1 && *lucky <= 6);
    }
}

TEST(Calculation, TheDialogInListMode) {
    Calc c;
    c.state.setCheckBox(box::kShowNumberList, true);
    c.setRow(0, {"1", "2", "3", "4", "5", "6"});
    CalculationHooks hooks;
    hooks.chooseNumbers = [](NumberChoice&) { return NumberChoiceResult::Cancel; };
    c.state.Label28Click(hooks);
    EXPECT_TRUE(c.state.tips().rows[0].isEmpty());
    EXPECT_EQ(c.state.calculation().calculationAttempts, 0);
    EXPECT_TRUE(c.state.tips().sortieren);

    hooks.chooseNumbers = [](NumberChoice& choice) {
        EXPECT_EQ(choice.caption, "Welche Zahlen für die Berechnung");
        for (int n = 1; n <= 42; ++n) {
            choice.setChecked(n, n <= 24);
            choice.weight[n] = QStringLiteral("2");
        }
        return NumberChoiceResult::Rechnen;
    };
    c.state.setUpDown(spin::kLastDrawingMax,
                      2);  // the pool from the weights keeps the last drawing's numbers
    c.state.Label28Click(hooks);
    ASSERT_TRUE(c.state.calculation().rechnenPool);
    EXPECT_EQ(c.state.calculation().rechnenPool->size(), 48u);
    EXPECT_EQ(c.state.calculation().calculationPool, *c.state.calculation().rechnenPool);
    for (const auto& row : c.numbers())
        for (int n : row) EXPECT_LE(n, 24);

    hooks.chooseNumbers = [](NumberChoice& choice) {
        choice.setChecked(1, true);
        choice.weight[1] = QStringLiteral("viel");
        return NumberChoiceResult::Rechnen;
    };
    c.state.setCheckBox(box::kForcePair, true);
    EXPECT_THROW(c.state.Label28Click(hooks), Error);
    EXPECT_FALSE(c.state.calculationRunning());
    EXPECT_TRUE(c.state.tips().sortieren);
    EXPECT_TRUE(c.state.params().CheckBox[box::kForcePair]);
}

TEST(Calculation, HistoryFailuresAndTheEmptyHistory) {
    kotest::Fixture missing({}, false);
    missing.state.setMessageLines(messageLines());
    missing.state.Label28Click();
    EXPECT_EQ(missing.host.messages, QStringList{"Lesen Sie zuerst die Daten der Ziehungen ein"});
    EXPECT_TRUE(QFile::exists(missing.state.historyPath()));
    EXPECT_FALSE(
        missing.state.tips().rows[0].isEmpty());  // an empty history: zeros and statistics over nothing
    EXPECT_EQ(missing.state.statusBar().panel1(), "M26");

    kotest::Fixture unreadable({}, false);
    QDir().mkpath(unreadable.state.historyPath());  // a folder where the file should be
    unreadable.state.setCheckBox(box::kForcePair, true);
    EXPECT_THROW(unreadable.state.Label28Click(), FileError);
    EXPECT_FALSE(unreadable.state.calculationRunning());
    EXPECT_TRUE(unreadable.state.tips().sortieren);
}

TEST(Calculation, TheEndDateMovesToItsDrawing) {
    Calc c(kotest::juneHistory());
    c.state.setDateTimePicker1(dayCount(QDate(2021, 6, 3)));
    c.state.Label28Click();
    EXPECT_EQ(c.state.dates().DateTimePicker1, dayCount(QDate(2021, 6, 5)));
    EXPECT_EQ(c.state.shown().Datum1, dayCount(QDate(2021, 6, 5)));
}

TEST(CalculationHandlers, SeedFromTheInputBox) {
    Calc c;
    QString title, prompt, proposed;
    auto answer = [&](std::optional<QString> reply) {
        return [&, reply](const QString& t, const QString& p, const QString& text) {
            title = t, prompt = p, proposed = text;
            return reply;
        };
    };
    c.state.SpeedButton13Click(answer(QStringLiteral("123")));
    EXPECT_EQ(title, "M30 (1-99999999)?");
    EXPECT_EQ(prompt, "M31");
    EXPECT_EQ(c.state.random().state(), 123u);
    EXPECT_EQ(c.state.statusBar().panel1(), "M32 123");

    c.state.SpeedButton13Click(answer(QStringLiteral("-5")));  // the range in the title is not enforced
    EXPECT_EQ(c.state.random().state(), uint32_t(-5));

    RandomGenerator next;
    next.seed(c.state.random().state());
    const QString suggestion = QString::number(next.next(99999));
    c.state.SpeedButton13Click(answer(std::nullopt));  // cancelled: the suggestion
    EXPECT_EQ(proposed, suggestion);
    EXPECT_EQ(c.state.random().state(), suggestion.toUInt());

    c.state.statusBar().setPanel1("kept");
    c.state.SpeedButton13Click(answer(QStringLiteral("abc")));  // re-seeded from the clock
    EXPECT_EQ(c.state.statusBar().panel1(), "kept");
}

TEST(CalculationHandlers, SpinnerCoupling) {
    Calc c;
    const Parameters& p = c.state.params();
    c.state.setUpDown(spin::kMaxOverlap, 2);
    c.state.setUpDown(spin::kMinOverlap, 1);
    c.state.UpDown3MouseDown();
    EXPECT_EQ(c.state.calculation().spinners[spin::kMinOverlap].Max, 2);
    EXPECT_EQ(c.state.calculation().spinners[spin::kMaxOverlap].Min, 1);
    c.state.setUpDown(spin::kMinOverlap, 2);
    c.state.UpDown9MouseUp();
    EXPECT_EQ(c.state.calculation().spinners[spin::kMaxOverlap].Min, 2);

    c.state.setUpDown(spin::kMinOdd, 4);
    c.state.setUpDown(spin::kMinEven, 3);
    c.state.UpDown15MouseUp();
    EXPECT_EQ(c.state.calculation().spinners[spin::kMinEven].Max, 2);
    EXPECT_EQ(p.UpDown[spin::kMinEven], 2);  // held within the new limits, as the spinner holds it
    c.state.UpDown16MouseDown();
    EXPECT_EQ(c.state.calculation().spinners[spin::kMinOdd].Max, 4);

    c.state.setUpDown(spin::kRunsInThousands, 1);
    c.state.UpDown7Changing();
    EXPECT_EQ(c.state.calculation().LaufMax, 1000);
    c.state.setUpDown(spin::kRunsInThousands, 30000);
    c.state.UpDown7Changing();
    EXPECT_EQ(c.state.calculation().LaufMax, 30000000);
}

TEST(CalculationHandlers, TipDistributionCountsUpToTheFirstEmptyBox) {
    Calc c;
    for (int r = 0; r < 14; ++r) c.setRow(r, {"1", "2", "3", "4", "5", "6"});
    c.state.Button6Click();
    auto total = [&] {
        double sum = 0;
        for (const ChartPoint& point : c.state.charts().Chart1.points) sum += point.y;
        return sum;
    };
    EXPECT_EQ(total(), 84);
    EXPECT_EQ(c.state.charts().Chart1.points[1].colour, PointColour::Red);
    EXPECT_EQ(c.state.charts().Chart1.bottomTitle, "M29");
    EXPECT_EQ(c.state.pageRequest(), "TabSheet5");
    c.setRow(13, {"", "", "", "", "", ""});
    c.state.Button6Click();
    EXPECT_EQ(total(), 73);  // Edit96 counted, the counting ends at Edit97
    c.setRow(2, {"", "", "", "", "", ""});
    c.state.Button6Click();
    EXPECT_EQ(total(), 12);
    EXPECT_EQ(c.state.charts().Chart1.axisMin, 0);
    EXPECT_EQ(c.state.charts().Chart1.axisMax, 2);
}

TEST(CalculationHandlers, PossibleLinesUseTheLastRechnenPoolWhileTheListIsShown) {
    Calc c;
    const int64_t count = c.state.MoeglicheReihenClick();
    EXPECT_GT(count, 0);
    EXPECT_LT(count, kAllLines);
    EXPECT_TRUE(c.state.statusBar().panel1().startsWith("Mögliche Reihen: "))
        << c.state.statusBar().panel1().toStdString();
    EXPECT_TRUE(c.state.statusBar().panel1().endsWith(" von 5.245.786"));
    c.state.setRechnenPool(NumberPool{1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(c.state.MoeglicheReihenClick(), count);  // the list is not shown: the pool as built
    c.state.setCheckBox(box::kShowNumberList, true);
    c.state.setCheckBox(box::kNoHitsRecentSecond, false);
    c.state.setUpDown(spin::kMinSum, 21);
    for (int n : {box::kNoRunsOfThree, box::kSecondLastDrawingLimit, box::kThirdLastDrawingLimit})
        c.state.setCheckBox(n, false);
    EXPECT_EQ(c.state.MoeglicheReihenClick(), 7);  // the seven lines of seven numbers
}

TEST(CalculationHandlers, StatusTextsOfThePoolAndTheAttempts) {
    Calc c;
    QStringList statuses;
    CalculationHooks hooks;
    hooks.changed = [&] {
        if (statuses.isEmpty() || statuses.back() != c.state.statusBar().panel1())
            statuses << c.state.statusBar().panel1();
    };
    QString attemptText;
    hooks.attempt = [&](const CalculationProgress& p) {
        if (p.row == 3 && p.attempts > 0 && attemptText.isEmpty()) {
            c.state.showProgress(p);
            attemptText = c.state.statusBar().panel1();
        }
    };
    c.state.Label28Click(hooks);
    const qsizetype distribution = statuses.indexOf("M17 M0");  // CheckBox14: the distribution
    ASSERT_GE(distribution, 0);
    ASSERT_LT(distribution + 1, statuses.size());
    EXPECT_TRUE(statuses[distribution + 1].startsWith("Min: "));
    EXPECT_TRUE(statuses.contains("M17 M21"));  // CheckBox10: the outstanding numbers
    EXPECT_TRUE(statuses.contains("M23"));
    EXPECT_EQ(statuses.back(), "M26");
    EXPECT_TRUE(attemptText.startsWith("3.M24:  ")) << attemptText.toStdString();
    EXPECT_TRUE(attemptText.contains("    QS: "));
}
