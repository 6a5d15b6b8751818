/*
 * Measures page texts through pango. Sizes come from the page's texts and are kept per text and
 * font. Ascent and advance instead lay out zeros afresh on a one-pixel surface's context, which
 * they share.
 */
#include "pango_text_metrics.h"

#include <pango/pangocairo.h>

#include <string>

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
    // One lookup finds the entry or adds it.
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

double PangoTextMetrics::naturalAdvance(PageFont font)
{
    cairo_font_options_t* const options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // Keeps the unhinted options from staying on the context that ascent also uses.
    cairo_save(cairo_);
    cairo_set_font_options(cairo_, options);
    constexpr int kGlyphs = 10;
    PangoLayout* const layout = layOutPageText(cairo_, texts_, std::string(kGlyphs, '0'), font);
    // Pango puts glyphs on whole pixels unless told not to.
    pango_context_set_round_glyph_positions(pango_layout_get_context(layout), FALSE);
    // Drops any layout computed before rounding was turned off, so the extents are worked out
    // anew.
    pango_layout_context_changed(layout);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    cairo_restore(cairo_);
    cairo_font_options_destroy(options);
    // With PANGO_SCALE at 1024, a width of 81920 gives 80 units, so 8.0 per digit.
    return static_cast<double>(logical.width) / PANGO_SCALE / kGlyphs;
}
