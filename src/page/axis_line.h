#pragma once

// A straight line along one axis, from one end to the other as drawn.
struct AxisLine {
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
};
