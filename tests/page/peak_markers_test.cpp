/*
 * Feeds trace points to updateMarkers and checks which of them the peak, band edge and side lobe
 * markers take. PeakMarkers carries the best levels from call to call, so resetMarkers has to come
 * first to set the level that points must beat. Points lie one degree apart with the carrier at
 * point 810, which lets the tests name band edges by point number.
 */
#include "model_constants.h"
#include "page_geometry.h"
#include "peak_markers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kScaleBottomDbm = -100.0;

double halfBandRadians(double bandwidth)
{
    // A bandwidth of 1 reaches 90 degrees to either side of the carrier, which puts the edges on
    // points 720 and 900.
    return bandwidth * 90.0 * model::kDegreeRadians;
}

void feedPoint(PeakMarkers& markers, double bandwidth, int point, double levelDbm, int yOffset)
{
    updateMarkers(markers, halfBandRadians(bandwidth), page::pointAngleRadians(point),
                  page::pointToXOffset(point), levelDbm, yOffset);
}

// The points whose level the chosen marker accepts, each tried alone on
// fresh markers.
std::vector<int> pointsTakingPart(double bandwidth, PeakMarker PeakMarkers::*marker)
{
    std::vector<int> points;
    for (int point = 0; point < page::kTracePointCount; ++point) {
        PeakMarkers markers;
        // The reset for every point matters: a tie does not replace a marker, so on shared markers
        // the first accepted point would shut out all later ones at the same -60 dBm.
        resetMarkers(markers, kScaleBottomDbm);
        feedPoint(markers, bandwidth, point, -60.0, 320);
        if ((markers.*marker).levelDbm == -60.0)
            points.push_back(point);
    }
    return points;
}

TEST(PeakMarkers, ResetStartsEveryLevelAtTheScaleBottom)
{
    PeakMarkers markers;
    // A used marker shows that the reset clears old positions as well as levels.
    markers.peak = {-10.0, 300, 200};
    resetMarkers(markers, -130.0);
    for (const PeakMarker* marker :
         {&markers.peak, &markers.lowerBandEdge, &markers.upperBandEdge, &markers.leftSideLobe}) {
        EXPECT_EQ(marker->levelDbm, -130.0);
        EXPECT_EQ(marker->xOffset, 0);
        EXPECT_EQ(marker->yOffset, 0);
    }
}

TEST(PeakMarkers, BandEdgesAdmitOneTwoOrThreeNeighbouringPointsAfterRounding)
{
    struct Case {
        double bandwidth;
        std::vector<int> lower;
        std::vector<int> upper;
    };
    // A half band of 5 degrees has its edges on 805 and 815, yet 806 and 814 take part too. Such
    // neighbours lie one degree from the edge, right at the limit, and floating-point rounding
    // decides whether they count. Reordering the arithmetic behind the angles can therefore change
    // these lists. For 3.24 the half band is 291.6 degrees: the lower edge falls at 518.4, between
    // two points, and the upper at 1101.6.
    const Case cases[] = {
        {1.0, {720}, {900}},
        {0.5, {765}, {855}},
        {1.0 / 18, {805, 806}, {814, 815}},
        {2.0 / 18, {799, 800, 801}, {819, 820, 821}},
        {2.0, {630, 631}, {989, 990}},
        {3.24, {518, 519}, {}},  // upper edge beyond point 1100
        {9.02, {}, {}},          // both edges beyond the span
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bandwidth);
        EXPECT_EQ(pointsTakingPart(c.bandwidth, &PeakMarkers::lowerBandEdge), c.lower);
        EXPECT_EQ(pointsTakingPart(c.bandwidth, &PeakMarkers::upperBandEdge), c.upper);
    }
}

TEST(PeakMarkers, SideLobeMarkerTakesPointsBelowMinus10MhzOnly)
{
    // The range ends 180 degrees below the carrier, at point 810 - 180 = 630, which leaves points
    // 0 to 629.
    const std::vector<int> points = pointsTakingPart(1.0, &PeakMarkers::leftSideLobe);
    ASSERT_EQ(points.size(), 630u);
    EXPECT_EQ(points.front(), 0);
    EXPECT_EQ(points.back(), 629);  // the null at point 630 is left out
    EXPECT_EQ(pointsTakingPart(1.0, &PeakMarkers::peak).size(), 1101u);
}

TEST(PeakMarkers, LevelsMustBeatStrictlySoTheEarlierPointKeepsATie)
{
    PeakMarkers markers;
    resetMarkers(markers, kScaleBottomDbm);
    feedPoint(markers, 1.0, 100, kScaleBottomDbm, 7);  // equal to the start: not taken
    EXPECT_EQ(markers.peak.xOffset, 0);
    EXPECT_EQ(markers.peak.yOffset, 0);

    // Points 500 and 600 both lie left of point 630, so they compete for the peak and for the side
    // lobe marker alike.
    feedPoint(markers, 1.0, 500, -70.0, 240);
    feedPoint(markers, 1.0, 600, -70.0, 240);  // tie: stays at point 500
    EXPECT_EQ(markers.peak.xOffset, page::pointToXOffset(500));
    EXPECT_EQ(markers.leftSideLobe.xOffset, page::pointToXOffset(500));

    feedPoint(markers, 1.0, 810, -50.0, 400);
    EXPECT_EQ(markers.peak.levelDbm, -50.0);
    EXPECT_EQ(markers.peak.xOffset, 589);
    EXPECT_EQ(markers.peak.yOffset, 400);
    EXPECT_EQ(markers.leftSideLobe.levelDbm, -70.0);  // 810 is not left of -10 MHz
}

TEST(PeakMarkers, UpperEdgeStandsOnTheRightEdgeAndLowerEdgeOnTheLeftUntilAPointTakesPart)
{
    PeakMarkers markers;
    resetMarkers(markers, kScaleBottomDbm);
    // Point 0 is outside both edge ranges here, yet feeding it moves the upper marker from column
    // 0, where the reset put it, to column 800.
    feedPoint(markers, 1.0, 0, -80.0, 160);
    EXPECT_EQ(markers.upperBandEdge.xOffset, 800);
    EXPECT_EQ(markers.upperBandEdge.yOffset, 0);
    EXPECT_EQ(markers.lowerBandEdge.xOffset, 0);

    feedPoint(markers, 1.0, 720, -54.0, 368);
    feedPoint(markers, 1.0, 900, -54.0, 368);
    EXPECT_EQ(markers.lowerBandEdge.xOffset, 524);
    EXPECT_EQ(markers.upperBandEdge.xOffset, 655);

    // A later, lower pass over the same points moves neither edge marker.
    feedPoint(markers, 1.0, 0, -80.0, 160);
    // By now point 0 has opened a second pass and must not have sent the upper marker back to
    // column 800.
    feedPoint(markers, 1.0, 720, -60.0, 320);
    feedPoint(markers, 1.0, 900, -60.0, 320);
    EXPECT_EQ(markers.lowerBandEdge.xOffset, 524);
    EXPECT_EQ(markers.upperBandEdge.xOffset, 655);
    EXPECT_EQ(markers.upperBandEdge.levelDbm, -54.0);
}

TEST(PeakMarkers, AnEdgeSampleAtTheScaleBottomLeavesTheMarkerOnTheFrameEdge)
{
    PeakMarkers markers;
    resetMarkers(markers, kScaleBottomDbm);
    // The two edge points come in at -120 dBm, below the starting level of -100 dBm, so they
    // cannot beat it. The others do beat it but lie outside the edge ranges.
    for (int point = 0; point < page::kTracePointCount; ++point)
        feedPoint(markers, 1.0, point, point == 720 || point == 900 ? -120.0 : -90.0, 80);
    EXPECT_EQ(markers.lowerBandEdge.xOffset, 0);
    EXPECT_EQ(markers.upperBandEdge.xOffset, 800);
    EXPECT_EQ(markers.upperBandEdge.levelDbm, kScaleBottomDbm);
}

}  // namespace
