#include "cairo_page_painter.h"

#include "plain_cairo_painter.h"

#if ORVANE_SPEED_PATHS
#include "speed_cairo_painter.h"
#endif

std::unique_ptr<PagePainter> makePlainCairoPagePainter(cairo_t* cairo, CairoTarget target,
                                                       PangoPageText& texts)
{
    return std::make_unique<PlainCairoPainter>(cairo, target, texts);
}

std::unique_ptr<PagePainter> makeCairoPagePainter(cairo_t* cairo, CairoTarget target,
                                                  PangoPageText& texts)
{
#if ORVANE_SPEED_PATHS
    // A vector picture keeps every call as its own object, as the
    // toolkit's picture does.
    if (target == CairoTarget::raster)
        return std::make_unique<SpeedCairoPainter>(cairo, target, texts);
#endif
    return makePlainCairoPagePainter(cairo, target, texts);
}

// The toolkit fills the clip's extents with the background brush, copied
// over whatever is there.
void clearPage(cairo_t* cairo)
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    cairo_clip_extents(cairo, &x1, &y1, &x2, &y2);
    if (x2 - x1 <= 0 || y2 - y1 <= 0)
        return;
    cairo_save(cairo);
    cairo_new_path(cairo);
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cairo, 1.0, 1.0, 1.0, 1.0);
    cairo_rectangle(cairo, x1, y1, x2 - x1, y2 - y1);
    cairo_fill(cairo);
    cairo_restore(cairo);
}
