// The statistics over the real drawings of 2013 to 2019, against counts worked out apart from the program.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/RealDrawings.h"
#include "support/StatisticsTestSupport.h"

namespace {

using namespace kotest;
using Bars = std::vector<double>;

// The tests share the loaded drawings but build their own fixture, so a test can choose its range
// and start from a new state.
class RealDrawings : public ::testing::Test {
protected:
    void SetUp() override {
        // The check comes before reading, so a machine without the data skips the tests instead of
        // failing them. A skip in SetUp also keeps the test body from running.
        if (!QFileInfo::exists(kNumbersFile))
            GTEST_SKIP() << "the real drawings " << kNumbersFile.toStdString()
                         << " are not here (a fresh clone has no shared data folder)";
        drawings_ = realDrawings(kNumbersFile);
        // The expected counts below hold only for exactly these records. A longer or shorter file
        // stops here with a clear cause instead of failing in many bars.
        ASSERT_EQ(drawings_.size(), 720u);
    }
    // The designed start date 7 January 2013 to the end of 2019, both weekday filters on.
    std::unique_ptr<StatisticsFixture> fixture(QDate from = QDate(2013, 1, 7),
                                               QDate to = QDate(2019, 12, 31)) {
        return std::make_unique<StatisticsFixture>(drawings_, from, to);
    }
    // Filled anew for each test, because the framework creates a separate object of this class per
    // test.
    std::vector<ko::TZiehung> drawings_;
};

TEST_F(RealDrawings, NumberDistribution) {
    auto f = fixture();
    f->state.SpeedButton2Click();
    EXPECT_EQ(bar(f->state.charts().Chart1, 7), 109);
    EXPECT_EQ(bar(f->state.charts().Chart1, 13), 93);
    EXPECT_EQ(bar(f->state.charts().Chart1, 42), 98);
    EXPECT_EQ(f->state.charts().Chart1.axisMin, 85);
    EXPECT_EQ(f->state.charts().Chart1.axisMax, 118);
    // All 720 drawings count here, and the sums below also find 720 although they leave out the
    // start date, so no drawing falls on 7 January 2013.
    EXPECT_EQ(f->state.charts().Chart1.bottomTitle, QStringLiteral("M0     M1: 720    M2: 128"));
}

TEST_F(RealDrawings, SaturdaysOf2015) {
    auto f = fixture(QDate(2015, 1, 1), QDate(2015, 12, 31));
    f->state.setCheckBox(ko::box::kWednesdayDrawings, false);
    f->state.SpeedButton2Click();
    // The 42 bars add up to 312, which is 52 drawings of six numbers. So the extra number adds
    // nothing to these counts, although the distribution would count one.
    EXPECT_EQ(barValues(f->state.charts().Chart1),
              (Bars{4, 5, 7, 8, 6, 12, 7, 6, 6, 8, 10, 3, 12, 13, 8,  7,  10, 9,  8, 6, 8,
                    7, 9, 7, 9, 5, 7,  5, 6, 5, 4, 10, 7, 3,  8,  10, 10, 8,  10, 7, 7, 5}));
    EXPECT_TRUE(f->state.charts().Chart1.bottomTitle.contains(QStringLiteral("M1: 52 ")));
}

TEST_F(RealDrawings, Sums) {
    auto f = fixture();
    f->state.SpeedButton9Click();
    // The points span the smallest to the largest sum that occurred in these years, not the
    // possible 21 to 237.
    EXPECT_EQ(f->state.charts().Chart1.points.front().x, 36);
    EXPECT_EQ(f->state.charts().Chart1.points.back().x, 210);
    EXPECT_EQ(bar(f->state.charts().Chart1, 126), 6);
    EXPECT_EQ(f->state.charts().Chart1.bottomTitle, QStringLiteral("M13     M1: 720    M14: 128"));
}

TEST_F(RealDrawings, OverdueNumbersAndLuckyNumbers) {
    auto f = fixture();
    f->state.Button5Click();
    EXPECT_EQ(bar(f->state.charts().Chart1, 7), 2);
    EXPECT_EQ(bar(f->state.charts().Chart1, 13), 11);
    EXPECT_EQ(bar(f->state.charts().Chart1, 42), 15);
    EXPECT_EQ(f->state.charts().Chart1.axisMin, 1);
    EXPECT_EQ(f->state.charts().Chart1.axisMax, 29);
    // Each click replaces Chart1, so the bars have to be checked before the next button is used.
    // These six add up to 720, one lucky number per drawing.
    f->state.SpeedButton3Click();
    EXPECT_EQ(barValues(f->state.charts().Chart1), (Bars{124, 126, 111, 129, 105, 125}));
    f->state.Button8Click();
    // Lucky number 4 came in the newest drawing and stands at 1, while 6 was last seen 17 drawings
    // back.
    EXPECT_EQ(barValues(f->state.charts().Chart1), (Bars{8, 5, 3, 1, 2, 17}));
}

TEST_F(RealDrawings, Runs) {
    auto f = fixture();
    f->state.Button2Click();
    EXPECT_EQ(bar(f->state.charts().Chart1, 1), 10);
    EXPECT_EQ(bar(f->state.charts().Chart1, 20), 12);
    EXPECT_EQ(f->state.charts().Chart1.axisMin, 7);
    EXPECT_EQ(f->state.charts().Chart1.axisMax, 18);
    // The title ends with the total over all bars. The separator is part of the comparison, so a
    // longer number ending in 499 would not pass. Longer runs hold shorter ones, a triple being
    // two pairs, so the totals fall from 499 to 54 to 6.
    EXPECT_TRUE(f->state.charts().Chart1.bottomTitle.endsWith(QStringLiteral(" : 499")));
    f->state.Button3Click();
    EXPECT_EQ(bar(f->state.charts().Chart1, 1), 3);
    EXPECT_EQ(f->state.charts().Chart1.axisMax, 4);
    EXPECT_TRUE(f->state.charts().Chart1.bottomTitle.endsWith(QStringLiteral(" : 54")));
    f->state.Button4Click();
    EXPECT_EQ(bar(f->state.charts().Chart1, 1), 1);
    EXPECT_TRUE(f->state.charts().Chart1.bottomTitle.endsWith(QStringLiteral(" : 6")));
}

TEST_F(RealDrawings, PrimesAndOddNumbers) {
    auto f = fixture();
    f->state.Button9Click();
    // The bars stand for 0 to 6 primes in a drawing and add up to 720. Weighted by their position
    // they give 1358 primes among 4320 numbers, or 31 percent.
    EXPECT_EQ(barValues(f->state.charts().Chart1), (Bars{67, 206, 246, 150, 45, 6, 0}));
    EXPECT_EQ(f->state.charts().Chart1.bottomTitle, QStringLiteral("M44 720 M1. 31% M45."));
    f->state.Button10Click();
    // Here the weighted bars give 2148 odd numbers of 4320, which is 49.7 and rounds to 50
    // percent.
    EXPECT_EQ(barValues(f->state.charts().Chart1), (Bars{6, 66, 180, 230, 164, 68, 6}));
    EXPECT_EQ(f->state.charts().Chart1.bottomTitle, QStringLiteral("M46 720 M1.  50% M47."));
}

}  // namespace
