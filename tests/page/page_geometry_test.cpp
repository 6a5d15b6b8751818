#include "frequency_tick_columns.h"
#include "page_geometry.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

struct LevelCase {
    double levelDbm;
    double scaleTopDbm;
    int yOffset;
};

TEST(PageGeometry, LevelToYOffsetMapsEightUnitsPerDbAndRoundsHalfUp)
{
    const LevelCase cases[] = {
        {-40.0, -40.0, 480},                        // scale top on the frame's top edge
        {-100.0, -40.0, 0},                         // scale bottom on the bottom edge
        {-50.0, -40.0, 400},                        // the carrier of the default state, y = 220
        {-99.9375, -40.0, 1},                       // exactly half a unit rounds up
        {-99.9376, -40.0, 0}, {-30.0, -40.0, 560},  // above the scale: not capped
        {-110.0, -40.0, -80},                       // below the scale: not capped
        {-39.0, -20.0, 328},                        // another scale top
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.levelDbm);
        EXPECT_EQ(page::levelToYOffset(c.levelDbm, c.scaleTopDbm), c.yOffset);
    }
    EXPECT_EQ(page::yOffsetToY(400), 220);
    EXPECT_EQ(page::yOffsetToY(-80), 700);
}

TEST(PageGeometry, PointToXOffsetSpreads1101PointsOver801Columns)
{
    const std::pair<int, int> cases[] = {
        {0, 0},     {1, 1},     {2, 1},     {3, 2},     {11, 8},     {90, 65},
        {720, 524}, {810, 589}, {899, 654}, {900, 655}, {1100, 800},
    };
    for (const auto& [point, xOffset] : cases) {
        SCOPED_TRACE(point);
        EXPECT_EQ(page::pointToXOffset(point), xOffset);
    }
    EXPECT_EQ(page::xOffsetToX(page::pointToXOffset(810)), 639);

    // Every column of the frame gets at least one point; 300 get two.
    int sharedColumns = 0;
    for (int point = 1; point < page::kTracePointCount; ++point) {
        const int step = page::pointToXOffset(point) - page::pointToXOffset(point - 1);
        ASSERT_TRUE(step == 0 || step == 1) << point;
        sharedColumns += step == 0;
    }
    EXPECT_EQ(sharedColumns, 300);
}

TEST(PageGeometry, FrequencyTicksFallOnTheColumnsOfEveryNinetiethPoint)
{
    for (int tick = 0; tick < static_cast<int>(std::size(kFrequencyTickColumns)); ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(page::xOffsetToX(page::tickXOffset(tick)), kFrequencyTickColumns[tick]);
        EXPECT_EQ(page::tickXOffset(tick), page::pointToXOffset(tick * 90));
    }
}

TEST(PageGeometry, PointAngleIsOneDegreePerPointAndExactlyMinusPiAtMinus10Mhz)
{
    EXPECT_EQ(page::pointAngleRadians(810), 0.0);
    EXPECT_EQ(page::pointAngleRadians(630), -3.141592653589793);
    EXPECT_LT(page::pointAngleRadians(629), -3.141592653589793);
}

}  // namespace
