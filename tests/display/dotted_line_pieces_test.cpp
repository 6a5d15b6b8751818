// How a dotted line splits into whole periods and the rest that holds its
// last dot: the runs are laid down as repeated dots, the rest is stroked,
// so a rest that starts anywhere but on a dot shifts every dot after it.

#include "dotted_line_pieces.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

struct SplitCase {
    const char* name;
    AxisLine line;
    int wholePeriods;
    AxisLine rest;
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

class DottedLineSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(DottedLineSplitting, RestStartsOnTheLastDotAndEndsWithTheLine)
{
    const SplitCase& c = GetParam();
    const DottedLineSplit split = splitOffWholePeriods(c.line);
    EXPECT_EQ(split.wholePeriods, c.wholePeriods);
    EXPECT_TRUE(split.rest == c.rest) << split.rest.fromX << "," << split.rest.fromY << " to "
                                      << split.rest.toX << "," << split.rest.toY;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DottedLineSplitting,
    testing::Values(
        // The level grid: 811 units, 202 whole periods, a whole dot and two units of gap left.
        SplitCase{"level grid line", {45, 300, 856, 300}, 202, {853, 300, 856, 300}},
        // The frequency grid runs upward: 486 units.
        SplitCase{"frequency grid line", {65, 626, 65, 140}, 121, {65, 142, 65, 140}},
        // A length that ends on a period's end keeps that period's dot in the rest.
        SplitCase{"ends where a dot would start", {0, 5, 8, 5}, 1, {4, 5, 8, 5}},
        SplitCase{"ends one unit into a dot", {0, 5, 9, 5}, 2, {8, 5, 9, 5}},
        SplitCase{"leftward", {20, 7, 10, 7}, 2, {12, 7, 10, 7}},
        SplitCase{"downward", {3, 10, 3, 15}, 1, {3, 14, 3, 15}},
        SplitCase{"one dot only", {0, 0, 3, 0}, 0, {0, 0, 3, 0}},
        SplitCase{"a point", {4, 4, 4, 4}, 0, {4, 4, 4, 4}},
        SplitCase{"slanted", {0, 0, 40, 20}, 0, {0, 0, 40, 20}}),
    caseName);

}  // namespace
