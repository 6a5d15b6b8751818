/*
 * Draws the whole page in a fixed order, since later parts cover or rely on earlier ones. The
 * statistics set the scale for the axes, each pass samples the trace into shared markers, and the
 * level lines and peak texts use those markers once the passes are over.
 */
#include "spectrum_page.h"

#include "page_painter.h"
#include "panel_drawing.h"
#include "peak_marker_drawing.h"
#include "peak_markers.h"
#include "peak_text_drawing.h"
#include "plot_frame_drawing.h"
#include "plot_frame_layout.h"
#include "spectrum_model.h"
#include "trace_drawing.h"
#include "trace_sampler.h"

#include <wx/dc.h>

void drawSpectrumPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random,
                      const DrawingPaths& paths, TraceTailSink* traceTails)
{
    PagePainter painter(dc, paths);
    drawPageHeader(painter);
    const SpectrumStatistics statistics = computeStatistics(parameters, random);
    drawStatisticsPanel(painter, parameters, statistics);

    PeakMarkers markers;
    // Reset once, before the loop: the passes all sample into the same markers.
    resetMarkers(markers, statistics.scaleBottomDbm);
    const AxisLayout axes = layOutAxes(statistics.scaleTopDbm, statistics.scaleBottomDbm);
    TraceSampler trace(parameters, statistics);
    TraceDrawing traceDrawing;
    for (int pass = 0; pass < parameters.passCount; ++pass) {
        // The next pass's frame fill covers what this one draws inside the
        // frame; on pixels only the last pass needs it.
        const bool lastPass = pass + 1 == parameters.passCount;
        if (paths.stroking == TraceStroking::lastPassAlone && !lastPass) {
            // A skipped pass still samples, so the random source and the markers move on as if it
            // were drawn. With three passes, 0 and 1 only sample and 2 is drawn.
            trace.samplePass(random, markers);
            continue;
        }
        const bool drawInterior = paths.stroking == TraceStroking::everyPass || lastPass;
        // The frame's white fill must come before the trace, or it would cover it.
        drawPlotFrame(painter, axes, drawInterior ? FrameInterior::drawn : FrameInterior::leftOut);
        trace.samplePass(random, markers);
        if (drawInterior && traceTails != nullptr)
            traceDrawing.drawWithTail(dc, trace, *traceTails);
        else if (drawInterior)
            traceDrawing.draw(dc, trace);
        drawMarkers(painter, markers);
    }

    drawLevelLines(painter, markers, statistics);
    drawPeakTexts(painter, markers, statistics);
}
