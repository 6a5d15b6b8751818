#pragma once

#include "page_painter.h"
#include "plot_frame_layout.h"

// The start of every pass: the level axis title, the white-filled frame
// (which covers the previous pass), the dotted level grid with its ticks
// and labels, the frequency axis title and the frequency grid with its
// labels.
void drawPlotFrame(PagePainter& painter, const AxisLayout& axes);

// The frame's rectangle, outline included: what a pass's white fill covers.
PageRect plotFrameRect();
