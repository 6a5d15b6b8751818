#include "spectrum_page.h"

#include "page_painter.h"
#include "panel_drawing.h"
#include "peak_marker_drawing.h"
#include "peak_markers.h"
#include "plot_frame_drawing.h"
#include "plot_frame_layout.h"
#include "spectrum_model.h"
#include "trace_drawing.h"
#include "trace_sampler.h"

void drawSpectrumPage(PagePainter& painter, const ModelParameters& parameters, RandomSource& random)
{
    drawPageHeader(painter);
    const SpectrumStatistics statistics = computeStatistics(parameters, random);
    drawStatisticsPanel(painter, parameters, statistics);

    PeakMarkers markers;
    resetMarkers(markers, statistics.scaleBottomDbm);
    const AxisLayout axes = layOutAxes(statistics.scaleTopDbm, statistics.scaleBottomDbm);
    TraceSampler trace(parameters, statistics);
    TraceDrawing traceDrawing;
    for (int pass = 0; pass < parameters.passCount; ++pass) {
        // Every pass takes its draws and moves the markers, whatever the
        // painter leaves out of what the next pass's frame covers.
        const bool last = pass + 1 == parameters.passCount;
        painter.beginPass(last ? std::nullopt : std::optional<PageRect>(plotFrameRect()));
        drawPlotFrame(painter, axes);
        trace.samplePass(random, markers);
        traceDrawing.draw(painter, trace);
        drawMarkers(painter, markers);
        painter.endPass();
    }

    drawLevelLines(painter, markers, statistics);
    drawPeakTexts(painter, markers, statistics);
}
