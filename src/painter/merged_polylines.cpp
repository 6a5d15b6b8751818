/*
 * Puts mergeVerticalRuns() in front of a borrowed sink, which must outlive this one, or of
 * drawLines() when none is given.
 */
#include "merged_polylines.h"

#include "vertical_runs.h"

#include <wx/dc.h>

void MergedPolylines::drawPolyline(wxDC& dc, const std::vector<PagePoint>& vertices)
{
    const std::vector<PagePoint> merged = mergeVerticalRuns(vertices);
    if (next_ != nullptr)
        next_->drawPolyline(dc, merged);
    else
        drawLines(dc, merged);
}
