#pragma once

#include "plot_frame_layout.h"

class PagePainter;

// The start of every pass: the level axis title, the white-filled frame
// (which covers the previous pass), the dotted level grid with its ticks
// and labels, the frequency axis title and the frequency grid with its
// labels.
void drawPlotFrame(PagePainter& painter, const AxisLayout& axes);
