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

namespace {

bool plainAscii(const std::string& text)
{
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

// Every printable ASCII character, and again the other way round: glyphs
// that kern, or that pango puts together, would not measure the sum of
// their advances in both.
std::string printableAscii(bool reversed)
{
    std::string all;
    for (char c = 0x20; c <= 0x7e; ++c)
        all += c;
    return reversed ? std::string(all.rbegin(), all.rend()) : all;
}

}  // namespace

const std::optional<PangoTextMetrics::FixedPitch>& PangoTextMetrics::fixedPitch(PageFont font)
{
    const auto [known, isNew] = fixedPitch_.try_emplace(font);
    if (isNew && ORVANE_SPEED_PATHS) {
        const PageSize one = texts_.measure("0", font);
        const std::string all = printableAscii(false);
        const int glyphs = static_cast<int>(all.size());
        const PageSize forward = texts_.measure(all, font);
        const PageSize backward = texts_.measure(printableAscii(true), font);
        if (one.width > 0 && forward.width == glyphs * one.width &&
            backward.width == forward.width && forward.height == one.height &&
            backward.height == one.height)
            known->second = FixedPitch{one.width, one.height};
    }
    return known->second;
}

PageSize PangoTextMetrics::size(const std::string& text, PageFont font)
{
    const auto [known, isNew] = measured_.try_emplace({text, font});
    if (!isNew)
        return known->second;
    const std::optional<FixedPitch>& pitch = fixedPitch(font);
    if (pitch && !text.empty() && plainAscii(text))
        known->second = {static_cast<int>(text.size()) * pitch->advance, pitch->height};
    else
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
