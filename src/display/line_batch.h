#pragma once

#include "dotted_line_pieces.h"

#include <vector>

class wxDC;

// Draws lines with the current pen, each as if drawn on its own. Where the
// device context has a graphics context (the screen, bitmaps), they go out
// as one stroke of separate pieces, which costs far less than a stroke
// each; every piece starts its own dash pattern, so as long as no two of
// them touch a pixel in common the pixels are the same. Elsewhere they are
// drawn one by one, in order.
void drawSeparateLines(wxDC& dc, const std::vector<AxisLine>& lines);
