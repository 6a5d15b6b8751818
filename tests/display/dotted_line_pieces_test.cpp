// How a dotted line splits into whole periods and the rest that holds its
// last dot: the runs are laid down as repeated dots, the rest is stroked,
// so a rest that starts anywhere but on a dot shifts every dot after it.

#include "dotted_line_pieces.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct SplitCase {
    const char* name;
    AxisLine line;
    int wholeDots;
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

class DottedLineSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(DottedLineSplitting, RestStartsOnTheFirstDotNotWholeAndEndsWithTheLine)
{
    const SplitCase& c = GetParam();
    const DottedLineSplit split = splitOffWholeDots(c.line);
    EXPECT_EQ(split.wholeDots, c.wholeDots);
    ASSERT_EQ(split.rest.has_value(), c.rest.has_value());
    if (c.rest) {
        EXPECT_TRUE(*split.rest == *c.rest) << split.rest->fromX << "," << split.rest->fromY
                                            << " to " << split.rest->toX << "," << split.rest->toY;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DottedLineSplitting,
    testing::Values(
        // The level grid: 811 units end two units past the last dot.
        SplitCase{"level grid line", {45, 300, 856, 300}, 203, std::nullopt},
        // The frequency grid runs upward: 486 units, one unit past the last dot.
        SplitCase{"frequency grid line", {65, 626, 65, 140}, 122, std::nullopt},
        // A piece of a line ends three units past its last dot.
        SplitCase{"piece", {45, 300, 52, 300}, 2, std::nullopt},
        SplitCase{"ends where a dot ends", {0, 5, 9, 5}, 2, AxisLine{8, 5, 9, 5}},
        SplitCase{"ends where a dot would start", {0, 5, 8, 5}, 1, AxisLine{4, 5, 8, 5}},
        SplitCase{"leftward, a dot ends on the end", {21, 7, 12, 7}, 2, AxisLine{13, 7, 12, 7}},
        SplitCase{"downward", {3, 10, 3, 16}, 2, std::nullopt},
        SplitCase{"one unit", {0, 0, 1, 0}, 0, AxisLine{0, 0, 1, 0}},
        SplitCase{"a point", {4, 4, 4, 4}, 0, AxisLine{4, 4, 4, 4}},
        SplitCase{"slanted", {0, 0, 40, 20}, 0, AxisLine{0, 0, 40, 20}}),
    caseName);

}  // namespace
