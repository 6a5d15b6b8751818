/*
 * Hands each batch of lines to drawSeparateLines; periods_ stays null and nothing is kept between
 * calls.
 */
#include "dashed_line_drawer.h"

#include "line_batch.h"

// Devices without cairo stroke every line.
class DashedLineDrawer::Periods {};

DashedLineDrawer::DashedLineDrawer(wxDC& dc) : dc_(dc) {}

// Defaulted after Periods is defined, since unique_ptr must see the whole type to delete it.
DashedLineDrawer::~DashedLineDrawer() = default;

void DashedLineDrawer::draw(const std::vector<AxisLine>& lines)
{
    drawSeparateLines(dc_, lines);
}
