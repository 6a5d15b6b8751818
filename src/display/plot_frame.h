#pragma once

#include "axis_layout.h"

class wxDC;

// The start of every pass: the level axis title, the white-filled frame
// (which covers the previous pass), the dotted level grid with its labels,
// the frequency axis title and ticks. Leaves the solid black trace pen.
void drawPlotFrame(wxDC& dc, const AxisLayout& axes);
