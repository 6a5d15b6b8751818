#include "page_renderer.h"

#include "spectrum_page.h"

#if ORVANE_SPEED_PATHS
#include "cairo_speed_paths.h"
#endif

#include <wx/dc.h>

DrawingPaths chooseDrawingPaths([[maybe_unused]] wxDC& dc, [[maybe_unused]] PageSurface surface)
{
#if ORVANE_SPEED_PATHS
    if (surface == PageSurface::raster) {
        if (std::unique_ptr<SpeedPaths> speed = cairoSpeedPathsFor(dc))
            return DrawingPaths{TraceStroking::lastPassOnly, std::move(speed)};
    }
#endif
    if (surface == PageSurface::bounds)
        return DrawingPaths{TraceStroking::lastPassAlone, nullptr};
    return DrawingPaths::plain();
}

void preparePage(wxDC& dc, const PageTarget& target, const DrawingSettings& settings)
{
    const wxPoint origin = dc.GetDeviceOrigin();
    dc.SetDeviceOrigin(origin.x - target.scroll.x, origin.y - target.scroll.y);
    settings.prepare(dc);
    settings.clearForPage(dc);
}

void renderPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random,
                const PageTarget& target, const DrawingSettings& settings)
{
    preparePage(dc, target, settings);
    const DrawingPaths paths = chooseDrawingPaths(dc, target.surface);
    drawSpectrumPage(dc, parameters, random, paths,
                     target.surface == PageSurface::vectorPicture ? target.traceTails : nullptr);
}
