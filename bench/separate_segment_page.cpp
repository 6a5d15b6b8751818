#include "separate_segment_page.h"

#include "page_geometry.h"
#include "page_painter.h"
#include "page_renderer.h"
#include "panel_drawing.h"
#include "peak_marker_drawing.h"
#include "peak_markers.h"
#include "peak_text_drawing.h"
#include "plot_frame_drawing.h"
#include "plot_frame_layout.h"
#include "spectrum_model.h"
#include "trace_sampler.h"

#include <wx/dc.h>

namespace {

// Point 0's samples as single points, then every sample joined to the one
// before it by its own line.
void drawTraceAsSeparateSegments(wxDC& dc, const TraceSampler& trace)
{
    int previousX = 0;
    int previousY = 0;
    for (int point = 0; point < page::kTracePointCount; ++point) {
        const int x = page::xOffsetToX(trace.pointXOffset(point));
        const int* yOffsets = trace.pointYOffsets(point);
        for (int sample = 0; sample < page::kSamplesPerTracePoint; ++sample) {
            const int y = page::yOffsetToY(yOffsets[sample]);
            if (point == 0)
                dc.DrawPoint(x, y);
            else
                dc.DrawLine(previousX, previousY, x, y);
            previousX = x;
            previousY = y;
        }
    }
}

}  // namespace

void drawSeparateSegmentPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random)
{
    const DrawingPaths paths = chooseDrawingPaths(dc, PageSurface::raster);
    PagePainter painter(dc, paths);
    drawPageHeader(painter);
    const SpectrumStatistics statistics = computeStatistics(parameters, random);
    drawStatisticsPanel(painter, parameters, statistics);

    PeakMarkers markers;
    resetMarkers(markers, statistics.scaleBottomDbm);
    const AxisLayout axes = layOutAxes(statistics.scaleTopDbm, statistics.scaleBottomDbm);
    TraceSampler trace(parameters, statistics);
    for (int pass = 0; pass < parameters.passCount; ++pass) {
        drawPlotFrame(painter, axes, FrameInterior::drawn);
        trace.samplePass(random, markers);
        drawTraceAsSeparateSegments(dc, trace);
        drawMarkers(painter, markers);
    }

    drawLevelLines(painter, markers, statistics);
    drawPeakTexts(painter, markers, statistics);
}
