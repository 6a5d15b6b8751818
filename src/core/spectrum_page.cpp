/*
 * Puts the page together in drawing order, with later parts lying over earlier ones. The
 * statistics come early because the panel, the axis scale, the passes and the level lines use
 * them, and the passes return the markers that the level lines and peak texts need.
 */
#include "spectrum_page.h"

#include "page_painter.h"
#include "panel_drawing.h"
#include "peak_marker_drawing.h"
#include "plot_frame_drawing.h"
#include "plot_frame_layout.h"
#include "plot_passes.h"
#include "spectrum_model.h"
#include "trace_drawing.h"

void drawSpectrumPage(PagePainter& painter, const ModelParameters& parameters, RandomSource& random)
{
    drawPageHeader(painter);
    // The statistics and the passes share one random source, so swapping these steps would change
    // the numbers each receives.
    const SpectrumStatistics statistics = computeStatistics(parameters, random);
    drawStatisticsPanel(painter, parameters, statistics);

    const AxisLayout axes = layOutAxes(statistics.scaleTopDbm, statistics.scaleBottomDbm);
    TraceDrawing traceDrawing;
    // Every pass takes its draws and moves the markers, whatever the
    // painter leaves out of what the next pass's frame covers.
    const PeakMarkers markers = runPlotPasses(
        parameters, statistics, random,
        [&](int pass, const TraceSampler& trace, const PeakMarkers& passMarkers) {
            // Passes count from 0: with passCount 3, pass 2 is the last and announces no later
            // fill.
            const bool last = pass + 1 == parameters.passCount;
            painter.beginPass(last ? std::nullopt : std::optional<PageRect>(plotFrameRect()));
            drawPlotFrame(painter, axes);
            traceDrawing.draw(painter, trace);
            drawMarkers(painter, passMarkers);
            painter.endPass();
        });

    drawLevelLines(painter, markers, statistics);
    drawPeakTexts(painter, markers, statistics);
}
