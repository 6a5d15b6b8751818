#include "pango_text_metrics.h"

#include <pango/pangocairo.h>

PangoTextMetrics::PangoTextMetrics(double resolutionScale)
    : texts_(resolutionScale), surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1)),
      cairo_(cairo_create(surface_))
{
}

PangoTextMetrics::~PangoTextMetrics()
{
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

PageSize PangoTextMetrics::size(const std::string& text, PageFont font)
{
    const auto [known, isNew] = measured_.try_emplace({text, font});
    if (isNew)
        known->second = texts_.measure(text, font);
    return known->second;
}

int PangoTextMetrics::ascent(PageFont font)
{
    PangoLayout* const layout = layOutPageText(cairo_, texts_, "0", font);
    const int baseline = pango_layout_get_baseline(layout);
    g_object_unref(layout);
    return PANGO_PIXELS(baseline);
}
