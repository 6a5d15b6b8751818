#include "dash_periods.h"

#include <cstdlib>

DashedLineSplit splitOffWholePeriods(const AxisLine& line, const DashPeriod& period)
{
    const bool horizontal = line.fromY == line.toY;
    const bool vertical = line.fromX == line.toX;
    if (horizontal == vertical || period.periodUnits <= 0)
        return {0, line};
    const int from = horizontal ? line.fromX : line.fromY;
    const int to = horizontal ? line.toX : line.toY;
    const int length = std::abs(to - from);
    const int step = to > from ? 1 : -1;

    // Period k is whole with a unit to spare while k * period + lastDashEnd + 1 <= length.
    const int spareEnd = period.lastDashEndUnits + 1;
    int wholePeriods = length < spareEnd ? 0 : (length - spareEnd) / period.periodUnits + 1;
    if (wholePeriods * period.periodUnits > length)
        return {wholePeriods, std::nullopt};
    // The next period starts within the line: the rest carries it. One that
    // would start right on the line's end comes with the whole period
    // before it, as the line's end leaves it.
    if (wholePeriods * period.periodUnits == length && wholePeriods > 0)
        --wholePeriods;
    AxisLine rest = line;
    const int restFrom = from + step * wholePeriods * period.periodUnits;
    if (horizontal)
        rest.fromX = restFrom;
    else
        rest.fromY = restFrom;
    return {wholePeriods, rest};
}
