#include "dotted_line_pieces.h"

#include "page_geometry.h"

#include <cstdlib>

namespace {

constexpr int kDotPeriodUnits = 4;     // one unit of dot, three of gap
constexpr int kDotAndGapEndUnits = 3;  // a piece ends this far past its last dot's start

bool insideInteriorColumns(int x)
{
    return x > page::kPlotLeftX && x < page::kPlotRightX;
}

bool insideInteriorRows(int y)
{
    return y > page::kPlotTopY && y < page::kPlotBottomY;
}

}  // namespace

std::vector<AxisLine> dottedPiecesOutsideInterior(const AxisLine& line)
{
    const bool horizontal = line.fromY == line.toY;
    const bool vertical = line.fromX == line.toX;
    // Anything else, and lines that run along an edge or outside, is drawn whole.
    if (horizontal == vertical)
        return {line};
    if (horizontal ? !insideInteriorRows(line.fromY) : !insideInteriorColumns(line.fromX))
        return {line};

    const int from = horizontal ? line.fromX : line.fromY;
    const int to = horizontal ? line.toX : line.toY;
    const int length = std::abs(to - from);
    const int step = to > from ? 1 : -1;
    const auto inside = horizontal ? insideInteriorColumns : insideInteriorRows;
    const auto piece = [&](int start, int end) {
        return horizontal ? AxisLine{start, line.fromY, end, line.fromY}
                          : AxisLine{line.fromX, start, line.fromX, end};
    };

    std::vector<AxisLine> pieces;
    int runStart = -1;  // distance of the current run's first dot, -1 for none
    int runLast = -1;
    const auto closeRun = [&]() {
        if (runStart < 0)
            return;
        const int endDistance = runLast + kDotAndGapEndUnits;
        const int end = endDistance >= length ? to : from + step * endDistance;
        pieces.push_back(piece(from + step * runStart, end));
        runStart = -1;
    };
    for (int distance = 0; distance <= length; distance += kDotPeriodUnits) {
        const int first = from + step * distance;
        const bool touchesOutside = !inside(first) || !inside(first + step);
        if (touchesOutside) {
            if (runStart < 0)
                runStart = distance;
            runLast = distance;
        } else {
            closeRun();
        }
    }
    closeRun();
    return pieces;
}
