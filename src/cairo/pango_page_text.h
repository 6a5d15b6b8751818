#pragma once

#include "page_painter.h"

#include <cairo.h>
#include <pango/pango.h>

#include <string>

// The page's two fonts in pango, and the measure of a text in them: the
// fonts as the toolkit makes its fixed-pitch ones on GTK (the family
// "Monospace", 9 points, and 12 points bold, set by the same fields), scaled
// as the toolkit scales every text it lays out by the desktop's font
// resolution against 96 dots per inch. `resolutionScale`: that resolution
// over 96, 1 where there is no display.
class PangoPageText {
public:
    explicit PangoPageText(double resolutionScale = 1.0);
    ~PangoPageText();
    PangoPageText(const PangoPageText&) = delete;
    PangoPageText& operator=(const PangoPageText&) = delete;

    // The font the page's texts in `font` are laid out in, scaled.
    const PangoFontDescription* font(PageFont font) const;
    double resolutionScale() const { return resolutionScale_; }

    // How much room `utf8` takes in `font`, in whole units: as a picture's
    // bounds measure it, on a context of its own (an image surface with
    // cairo's own font options), whatever surface the page is drawn on.
    PageSize measure(const std::string& utf8, PageFont font);

private:
    double resolutionScale_;
    PangoFontDescription* text_;
    PangoFontDescription* title_;
    cairo_surface_t* measuringSurface_ = nullptr;
    cairo_t* measuring_ = nullptr;
};

// A layout of `utf8` in the page's `font` for drawing on `cairo` as it
// stands, as the toolkit lays out each text it draws or measures.
PangoLayout* layOutPageText(cairo_t* cairo, const PangoPageText& texts, const std::string& utf8,
                            PageFont font);

// The whole units a laid-out text takes.
PageSize layoutSize(PangoLayout* layout);

// One rendering of the page's texts on every raster surface, the screen's
// and a PNG's alike: grey antialiasing, slight hinting, hinted metrics, as
// fontconfig's defaults render them in a picture. An X display's own font
// settings (full hinting where none are set) would otherwise draw the
// screen's glyphs a shade apart from the PNG that saves them. Pango takes
// a context's own font options over its surface's for every layout made on
// it.
void usePageTextRendering(cairo_t* cairo);
