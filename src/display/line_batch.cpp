/*
 * Strokes a batch of lines with the current pen, in one call where the device has a graphics
 * context and one by one where it has none.
 */
#include "line_batch.h"

#include <wx/dc.h>
#include <wx/graphics.h>

void drawSeparateLines(wxDC& dc, const std::vector<AxisLine>& lines)
{
    if (lines.empty())
        return;
    wxGraphicsContext* const context = dc.GetGraphicsContext();
    if (context == nullptr) {
        for (const AxisLine& line : lines)
            dc.DrawLine(line.fromX, line.fromY, line.toX, line.toY);
        return;
    }
    std::vector<wxPoint2DDouble> starts;
    std::vector<wxPoint2DDouble> ends;
    starts.reserve(lines.size());
    ends.reserve(lines.size());
    for (const AxisLine& line : lines) {
        starts.emplace_back(line.fromX, line.fromY);
        ends.emplace_back(line.toX, line.toY);
        // StrokeLines goes past the dc, so the dc's bounding box must be extended by hand;
        // DrawLine does that itself.
        dc.CalcBoundingBox(line.fromX, line.fromY);
        dc.CalcBoundingBox(line.toX, line.toY);
    }
    context->StrokeLines(lines.size(), starts.data(), ends.data());
}
