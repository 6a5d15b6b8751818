/*
 * Hands each batch of lines to drawSeparateLines; dots_ stays null and pen_ is not used to choose
 * a path.
 */
#include "dotted_line_drawer.h"

#include "line_batch.h"

// Devices without cairo stroke every line.
class DottedLineDrawer::DotPictures {};

DottedLineDrawer::DottedLineDrawer(wxDC& dc) : dc_(dc) {}

DottedLineDrawer::~DottedLineDrawer() = default;

void DottedLineDrawer::draw(const std::vector<AxisLine>& lines)
{
    drawSeparateLines(dc_, lines);
}
