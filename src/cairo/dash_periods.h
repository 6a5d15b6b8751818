#pragma once

#include "axis_line.h"

#include <optional>

// A dash pattern as a one-unit pen lays it along a line from the line's
// start: it repeats every `periodUnits`, and the last dash of a period ends
// `lastDashEndUnits` after the period's start.
struct DashPeriod {
    int periodUnits = 0;
    int lastDashEndUnits = 0;
};

// A line along an axis as drawn with such a pen: a run of whole periods
// from its start, each of whose dashes ends a unit or more before the line
// does, and the rest of the line, if any, from the first period after them:
// dashes that the line's end cuts or touches. A line along neither axis is
// all rest.
struct DashedLineSplit {
    int wholePeriods = 0;
    std::optional<AxisLine> rest;
};
DashedLineSplit splitOffWholePeriods(const AxisLine& line, const DashPeriod& period);
