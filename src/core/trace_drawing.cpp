/*
 * Turns a pass's sampled offsets into page coordinates and hands them to the painter as one set of
 * points and one polyline, refilling the same two buffers in each call.
 */
#include "trace_drawing.h"

#include "page_geometry.h"
#include "page_painter.h"

namespace {

// The last sample of point 0, then every sample of points 1 ... 1100.
constexpr int kPolylinePointCount = 1 + page::kLastTracePoint * page::kSamplesPerTracePoint;

constexpr DrawStyle kTraceStyle{};

}  // namespace

TraceDrawing::TraceDrawing()
    : firstPoint_(page::kSamplesPerTracePoint), polyline_(kPolylinePointCount)
{
}

void TraceDrawing::draw(PagePainter& painter, const TraceSampler& samples)
{
    const int firstX = page::xOffsetToX(samples.pointXOffset(0));
    const int* firstYOffsets = samples.pointYOffsets(0);
    for (int sample = 0; sample < page::kSamplesPerTracePoint; ++sample)
        firstPoint_[sample] = PagePoint{firstX, page::yOffsetToY(firstYOffsets[sample])};
    painter.points(firstPoint_, kTraceStyle);

    // The writes through this pointer are not bounds-checked, so the loops must fill exactly
    // kPolylinePointCount vertices: with 15 samples per point, 1 + 1100 * 15 = 16501. Starting
    // from point 0's last sample joins the polyline to the left column.
    PagePoint* vertex = polyline_.data();
    *vertex++ = firstPoint_.back();
    for (int point = 1; point < page::kTracePointCount; ++point) {
        const int x = page::xOffsetToX(samples.pointXOffset(point));
        const int* yOffsets = samples.pointYOffsets(point);
        for (int sample = 0; sample < page::kSamplesPerTracePoint; ++sample)
            *vertex++ = PagePoint{x, page::yOffsetToY(yOffsets[sample])};
    }
    painter.polyline(polyline_, kTraceStyle);
}
