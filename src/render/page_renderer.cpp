/*
 * Draws a page in fixed steps: shift and clear the device, build a painter for the target, then
 * send the page through it. A freshly worked out page and a recorded one share the first two steps
 * and differ in what feeds the painter, which lives for that one call.
 */
#include "page_renderer.h"

#include "device_painter.h"
#include "merged_polylines.h"
#include "page_text_rendering.h"
#include "seen_draws.h"
#include "spectrum_page.h"
#include "toolkit_cairo_painter.h"

#include <wx/dc.h>

std::unique_ptr<PagePainter> makeDevicePainter(wxDC& dc, const PageTarget& target)
{
    if (target.surface == PageSurface::raster) {
        // A null result falls through to the plain device painter.
        if (std::unique_ptr<PagePainter> cairo = makeToolkitCairoPainter(dc))
            return cairo;
        return std::make_unique<DevicePainter>(dc);
    }
    // A picture, and the bounds of one, takes its polylines merged.
    return std::make_unique<DevicePainter>(dc, std::make_unique<MergedPolylines>(target.polylines));
}

std::unique_ptr<PagePainter> makePagePainter(wxDC& dc, const PageTarget& target)
{
    return std::make_unique<SeenDraws>(makeDevicePainter(dc, target));
}

void preparePage(wxDC& dc, const PageTarget& target)
{
    // The scroll is taken off the origin the device already has: origin 10 with scroll 30 gives
    // -20.
    const wxPoint origin = dc.GetDeviceOrigin();
    dc.SetDeviceOrigin(origin.x - target.scroll.x, origin.y - target.scroll.y);
    dc.Clear();
    if (target.surface == PageSurface::raster)
        usePageTextRendering(dc);
}

void renderPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random,
                const PageTarget& target)
{
    preparePage(dc, target);
    const std::unique_ptr<PagePainter> painter = makePagePainter(dc, target);
    drawSpectrumPage(*painter, parameters, random);
}

void renderRecordedPage(wxDC& dc, const PageRecording& recording, const PageTarget& target)
{
    preparePage(dc, target);
    const std::unique_ptr<PagePainter> painter = makePagePainter(dc, target);
    recording.replayOnto(*painter);
}
