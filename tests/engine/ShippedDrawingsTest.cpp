// The drawings the program ships for a first start: the public results, converted once, whole and in order.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "core/Dates.h"
#include "formats/DrawingCsv.h"
#include "support/RealDrawings.h"

namespace {

// The macro must expand to a string literal, since the path is joined at compile time.
const QString kShipped = QStringLiteral(KUGEL_PROJECT_DATA "/swisslos-2013-2019.csv");

TEST(ShippedDrawings, AreThe720DrawingsInDateOrder) {
    auto shipped = ko::readDrawingCsv(kShipped);
    ASSERT_EQ(shipped.size(), 720u);
    EXPECT_EQ(ko::dateOf(shipped.front().Datum), QDate(2013, 1, 12));
    EXPECT_EQ(ko::dateOf(shipped.back().Datum), QDate(2019, 12, 4));
    // Strictly earlier, so two drawings on one date fail as well as a wrong order.
    for (size_t i = 1; i < shipped.size(); ++i) EXPECT_LT(shipped[i - 1].Datum, shipped[i].Datum) << i;
}

TEST(ShippedDrawings, AreThePublicResultsAsTheyStand) {
    if (!QFileInfo::exists(kotest::kNumbersFile))
        GTEST_SKIP() << "the public results " << kotest::kNumbersFile.toStdString()
                     << " are not here (a fresh clone has no shared data folder)";
    // Compares whole records in order, so one changed, missing or added drawing on either side
    // makes the test fail.
    EXPECT_EQ(ko::readDrawingCsv(kShipped), kotest::realDrawings(kotest::kNumbersFile));
}

}  // namespace
