// How a dashed line splits into whole periods and the rest that the line's
// end cuts: the runs are laid down as a repeated period, the rest is
// stroked, so a rest that starts anywhere but on a period's start shifts
// every dash after it, and a period counted whole that the end cuts loses
// its cut.

#include "dash_periods.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The pens' patterns: a dot of one unit every four; a dash of nine every
// fifteen; a dash of nine, a gap of six, a dash of three, a gap of three.
constexpr DashPeriod kDotted{4, 1};
constexpr DashPeriod kShortDash{15, 9};
constexpr DashPeriod kDotDash{21, 18};

struct SplitCase {
    const char* name;
    AxisLine line;
    DashPeriod period;
    int wholePeriods;
    std::optional<AxisLine> rest;
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

bool operator==(const AxisLine& a, const AxisLine& b)
{
    return a.fromX == b.fromX && a.fromY == b.fromY && a.toX == b.toX && a.toY == b.toY;
}

std::string caseName(const testing::TestParamInfo<SplitCase>& param)
{
    std::string name = param.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

class DashedLineSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(DashedLineSplitting, RestStartsOnThePeriodTheEndCutsAndEndsWithTheLine)
{
    const SplitCase& c = GetParam();
    const DashedLineSplit split = splitOffWholePeriods(c.line, c.period);
    EXPECT_EQ(split.wholePeriods, c.wholePeriods);
    ASSERT_EQ(split.rest.has_value(), c.rest.has_value());
    if (c.rest) {
        EXPECT_TRUE(*split.rest == *c.rest) << split.rest->fromX << "," << split.rest->fromY
                                            << " to " << split.rest->toX << "," << split.rest->toY;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DashedLineSplitting,
    testing::Values(
        // The level grid: 811 units end two units past the last dot.
        SplitCase{"level grid line", {45, 300, 856, 300}, kDotted, 203, std::nullopt},
        // The frequency grid runs upward: 486 units, one unit past the last dot.
        SplitCase{"frequency grid line", {65, 626, 65, 140}, kDotted, 122, std::nullopt},
        // A piece of a grid line ends three units past its last dot.
        SplitCase{"piece", {45, 300, 52, 300}, kDotted, 2, std::nullopt},
        SplitCase{"ends where a dot ends", {0, 5, 9, 5}, kDotted, 2, AxisLine{8, 5, 9, 5}},
        SplitCase{"ends where a dot would start", {0, 5, 8, 5}, kDotted, 1, AxisLine{4, 5, 8, 5}},
        SplitCase{
            "leftward, a dot ends on the end", {21, 7, 12, 7}, kDotted, 2, AxisLine{13, 7, 12, 7}},
        SplitCase{"downward", {3, 10, 3, 16}, kDotted, 2, std::nullopt},
        // A band-edge marker runs up the frame's 480 units, 32 periods: the
        // next would start right on the top, so the last one is stroked.
        SplitCase{
            "band-edge marker", {300, 620, 300, 140}, kShortDash, 31, AxisLine{300, 155, 300, 140}},
        SplitCase{"short dash ends a unit past a dash", {0, 0, 40, 0}, kShortDash, 3, std::nullopt},
        SplitCase{"short dash ends on a dash's end",
                  {0, 0, 39, 0},
                  kShortDash,
                  2,
                  AxisLine{30, 0, 39, 0}},
        SplitCase{"dot-dash across the frame",
                  {50, 400, 850, 400},
                  kDotDash,
                  38,
                  AxisLine{848, 400, 850, 400}},
        SplitCase{"one unit", {0, 0, 1, 0}, kDotted, 0, AxisLine{0, 0, 1, 0}},
        SplitCase{"a point", {4, 4, 4, 4}, kDotted, 0, AxisLine{4, 4, 4, 4}},
        SplitCase{"slanted", {0, 0, 40, 20}, kDotted, 0, AxisLine{0, 0, 40, 20}}),
    caseName);

}  // namespace
