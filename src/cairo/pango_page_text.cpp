#include "pango_page_text.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace {

// What the toolkit's fixed-pitch family is on GTK: the first of its list
// of monospaced names that the font map knows, "Monospace", fontconfig's
// alias for the desktop's fixed-pitch font.
constexpr const char* kFixedPitchFamily = "Monospace";

// The toolkit's wxFont on GTK: the family, a normal style, the size in
// whole pango units, and the numeric weight; then, as it lays out a text,
// the size times the resolution's scale (a float), rounded again.
PangoFontDescription* makeFont(PageFont font, float scale)
{
    PangoFontDescription* const description = pango_font_description_new();
    pango_font_description_set_family(description, kFixedPitchFamily);
    pango_font_description_set_style(description, PANGO_STYLE_NORMAL);
    const double points = fontPoints(font);
    pango_font_description_set_size(description,
                                    static_cast<int>(std::lround(points * PANGO_SCALE)));
    pango_font_description_set_weight(description,
                                      fontIsBold(font) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    if (scale != 1.0f) {
        const double size = double(pango_font_description_get_size(description)) / PANGO_SCALE;
        pango_font_description_set_size(
            description, static_cast<int>(std::lround(double(scale) * size * PANGO_SCALE)));
    }
    return description;
}

}  // namespace

PangoPageText::PangoPageText(double resolutionScale)
    : resolutionScale_(resolutionScale),
      text_(makeFont(PageFont::text, static_cast<float>(resolutionScale))),
      title_(makeFont(PageFont::title, static_cast<float>(resolutionScale)))
{
}

PangoPageText::~PangoPageText()
{
    if (measuring_ != nullptr)
        cairo_destroy(measuring_);
    if (measuringSurface_ != nullptr)
        cairo_surface_destroy(measuringSurface_);
    pango_font_description_free(text_);
    pango_font_description_free(title_);
}

const PangoFontDescription* PangoPageText::font(PageFont font) const
{
    return font == PageFont::title ? title_ : text_;
}

PageSize PangoPageText::measure(const std::string& utf8, PageFont font)
{
    if (utf8.empty())
        return {};
    // A pixel of the toolkit's 24-bit bitmap, as its SVG device measured on.
    if (measuring_ == nullptr) {
        measuringSurface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        measuring_ = cairo_create(measuringSurface_);
    }
    PangoLayout* const layout = layOutPageText(measuring_, *this, utf8, font);
    const PageSize size = layoutSize(layout);
    g_object_unref(layout);
    return size;
}

PangoLayout* layOutPageText(cairo_t* cairo, const PangoPageText& texts, const std::string& utf8,
                            PageFont font)
{
    PangoLayout* const layout = pango_cairo_create_layout(cairo);
    pango_layout_set_font_description(layout, texts.font(font));
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    return layout;
}

PageSize layoutSize(PangoLayout* layout)
{
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    return {width, height};
}

void usePageTextRendering(cairo_t* cairo)
{
    cairo_font_options_t* const options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
}
