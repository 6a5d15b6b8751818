#pragma once

#include "plot_frame_layout.h"

class PagePainter;

// Whether a pass draws the grid inside the frame's interior. The next
// pass's frame fill covers it, so on pixels only the last pass needs it.
enum class FrameInterior {
    drawn,
    leftOut,
};

// The start of every pass: the level axis title, the white-filled frame
// (which covers the previous pass), the dotted level grid with its labels,
// the frequency axis title and ticks. Leaves the solid black trace pen.
// With the interior left out, only the grid dots that touch the frame's
// edges or lie outside it are drawn, each on the pixels the whole grid
// gives it.
void drawPlotFrame(PagePainter& painter, const AxisLayout& axes, FrameInterior interior);
