/*
 * Turns a pass's samples into page coordinates and strokes them. Both public methods share
 * drawFirstPointAndFillPolyline, which draws the first column's dots and refills the reused
 * buffer; they differ in whether the device or the tail sink receives the vertices after the
 * second.
 */
#include "trace_drawing.h"

#include "page_geometry.h"
#include "page_target.h"

#include <wx/dc.h>

#include <algorithm>

namespace {

// The last sample of point 0, then every sample of points 1 ... 1100.
constexpr int kPolylinePointCount = 1 + page::kLastTracePoint * page::kSamplesPerTracePoint;

}  // namespace

// Sized once and then overwritten through a raw pointer, so the count must match what the fill
// loop writes.
TraceDrawing::TraceDrawing() : polyline_(kPolylinePointCount) {}

void TraceDrawing::draw(wxDC& dc, const TraceSampler& samples)
{
    drawFirstPointAndFillPolyline(dc, samples);
    dc.DrawLines(kPolylinePointCount, polyline_.data());
}

void TraceDrawing::drawWithTail(wxDC& dc, const TraceSampler& samples, TraceTailSink& tails)
{
    drawFirstPointAndFillPolyline(dc, samples);
    constexpr int kDrawnVertices = 2;
    dc.DrawLines(kDrawnVertices, polyline_.data());
    tails.startPolyline();
    int minX = polyline_[0].x, maxX = minX, minY = polyline_[0].y, maxY = minY;
    // The first two vertices have already entered the device's bounds through DrawLines.
    for (int vertex = kDrawnVertices; vertex < kPolylinePointCount; ++vertex) {
        const wxPoint& p = polyline_[vertex];
        tails.addVertex(p.x, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Two opposite corners are enough, because the box grows separately in x and y.
    dc.CalcBoundingBox(minX, minY);
    dc.CalcBoundingBox(maxX, maxY);
}

void TraceDrawing::drawFirstPointAndFillPolyline(wxDC& dc, const TraceSampler& samples)
{
    const int firstX = page::xOffsetToX(samples.pointXOffset(0));
    const int* firstYOffsets = samples.pointYOffsets(0);
    for (int sample = 0; sample < page::kSamplesPerTracePoint; ++sample)
        dc.DrawPoint(firstX, page::yOffsetToY(firstYOffsets[sample]));

    // Starts from the first column's last sample, which joins that column to point 1.
    wxPoint* vertex = polyline_.data();
    *vertex++ = wxPoint(firstX, page::yOffsetToY(firstYOffsets[page::kSamplesPerTracePoint - 1]));
    for (int point = 1; point < page::kTracePointCount; ++point) {
        const int x = page::xOffsetToX(samples.pointXOffset(point));
        const int* yOffsets = samples.pointYOffsets(point);
        for (int sample = 0; sample < page::kSamplesPerTracePoint; ++sample)
            *vertex++ = wxPoint(x, page::yOffsetToY(yOffsets[sample]));
    }
}
