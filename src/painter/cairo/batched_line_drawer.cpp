/*
 * Gathers the ends of the lines into two parallel arrays and strokes them in one call, growing the
 * device context's bounding box separately because the graphics context does not.
 */
#include "batched_line_drawer.h"

#include <wx/dc.h>
#include <wx/graphics.h>

void BatchedLineDrawer::draw(const std::vector<AxisLine>& lines)
{
    if (lines.empty())
        return;
    std::vector<wxPoint2DDouble> starts;
    std::vector<wxPoint2DDouble> ends;
    starts.reserve(lines.size());
    ends.reserve(lines.size());
    for (const AxisLine& line : lines) {
        starts.emplace_back(line.fromX, line.fromY);
        ends.emplace_back(line.toX, line.toY);
        dc_.CalcBoundingBox(line.fromX, line.fromY);
        dc_.CalcBoundingBox(line.toX, line.toY);
    }
    context_.StrokeLines(lines.size(), starts.data(), ends.data());
}
