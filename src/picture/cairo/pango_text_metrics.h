#pragma once

#include "page_text_metrics.h"
#include "pango_page_text.h"

#include <cairo.h>

#include <map>
#include <string>
#include <utility>

// The page's texts measured by pango in the page's fonts, as the cairo
// painter lays them out: a snapshot's extent and the SVG's text lengths
// are those of its PNG and PDF.
class PangoTextMetrics final : public PageTextMetrics {
public:
    explicit PangoTextMetrics(double resolutionScale);
    ~PangoTextMetrics() override;
    PangoTextMetrics(const PangoTextMetrics&) = delete;
    PangoTextMetrics& operator=(const PangoTextMetrics&) = delete;

    // Each text laid out and measured once: a drawing measures its labels
    // in every pass, and its SVG measures them again.
    PageSize size(const std::string& text, PageFont font) override;
    // The layout's baseline below its top, in whole units as the toolkit
    // rounds it.
    int ascent(PageFont font) override;
    // Laid out without hinting, as an SVG reader lays the font out.
    double naturalAdvance(PageFont font) override;

    // The fonts the pictures draw with.
    PangoPageText& texts() { return texts_; }

private:
    PangoPageText texts_;
    std::map<std::pair<std::string, PageFont>, PageSize> measured_;
    cairo_surface_t* surface_;
    cairo_t* cairo_;
};
