#include "merged_polylines.h"

#include <wx/dc.h>

#include <algorithm>

namespace {

void append(std::vector<wxPoint>& polyline, const wxPoint& vertex)
{
    if (polyline.empty() || polyline.back() != vertex)
        polyline.push_back(vertex);
}

}  // namespace

std::vector<wxPoint> mergeVerticalRuns(const std::vector<wxPoint>& vertices)
{
    std::vector<wxPoint> merged;
    merged.reserve(vertices.size());
    for (std::size_t first = 0; first < vertices.size();) {
        std::size_t last = first;
        std::size_t lowest = first;
        std::size_t highest = first;
        while (last + 1 < vertices.size() && vertices[last + 1].x == vertices[first].x) {
            ++last;
            if (vertices[last].y < vertices[lowest].y)
                lowest = last;
            if (vertices[last].y > vertices[highest].y)
                highest = last;
        }
        append(merged, vertices[first]);
        append(merged, vertices[std::min(lowest, highest)]);
        append(merged, vertices[std::max(lowest, highest)]);
        append(merged, vertices[last]);
        first = last + 1;
    }
    // A polyline that stays on one spot is still a dot.
    if (merged.size() == 1 && vertices.size() > 1)
        merged.push_back(merged.front());
    return merged;
}

void MergedPolylines::drawPolyline(wxDC& dc, const std::vector<wxPoint>& vertices)
{
    const std::vector<wxPoint> merged = mergeVerticalRuns(vertices);
    if (next_ != nullptr)
        next_->drawPolyline(dc, merged);
    else
        dc.DrawLines(static_cast<int>(merged.size()), merged.data());
}
