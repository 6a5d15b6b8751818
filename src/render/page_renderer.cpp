#include "page_renderer.h"

#include "device_painter.h"
#include "pass_filters.h"
#include "spectrum_page.h"

#if ORVANE_SPEED_PATHS
#include "cairo_painter.h"
#endif

#include <wx/dc.h>

std::unique_ptr<PagePainter> makePagePainter(wxDC& dc, const PageTarget& target)
{
    switch (target.surface) {
    case PageSurface::raster:
#if ORVANE_SPEED_PATHS
        if (std::unique_ptr<PagePainter> speed = makeCairoPainter(dc))
            return std::make_unique<CoveredTraceLeftOut>(std::move(speed));
#endif
        return std::make_unique<DevicePainter>(dc);
    case PageSurface::bounds:
        return std::make_unique<CoveredPassesLeftOut>(std::make_unique<DevicePainter>(dc));
    case PageSurface::vectorPicture:
        break;
    }
    return std::make_unique<DevicePainter>(dc, target.polylines);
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
    const std::unique_ptr<PagePainter> painter = makePagePainter(dc, target);
    drawSpectrumPage(*painter, parameters, random);
}
