#pragma once

#include <vector>

// A straight line along one axis, from one end to the other as drawn.
struct AxisLine {
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
};

// A dotted one-unit pen puts a dot every 4 units from the start of a line,
// one unit long with round ends, so each dot touches the pixel it starts on
// and the next one along the line. Of such a line, these are the pieces
// whose dots touch any pixel outside the frame's interior (on the frame's
// edge or beyond it). Each piece starts on a dot and ends in the gap after
// its last dot (or where the line ends), so drawn with the same pen its
// dots fall on the very pixels the whole line's dots do. A line that runs
// along an edge or outside the frame comes back whole.
std::vector<AxisLine> dottedPiecesOutsideInterior(const AxisLine& line);
