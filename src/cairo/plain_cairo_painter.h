#pragma once

#include "cairo_page_painter.h"

#include <vector>

// The plain drawing on a cairo context: each call as the toolkit's cairo
// graphics context makes it on GTK (wxGCDC over wxCairoContext), one at a
// time, in the page's order: lines, outlines and polylines as strokes of
// the page's pen, a rectangle's white as a fill one unit short of its
// outline, single points as one-unit squares, texts laid out with pango on
// the target and shown at their top-left corner.
class PlainCairoPainter : public PagePainter {
public:
    PlainCairoPainter(cairo_t* cairo, CairoTarget target, PangoPageText& texts);
    ~PlainCairoPainter() override;
    PlainCairoPainter(const PlainCairoPainter&) = delete;
    PlainCairoPainter& operator=(const PlainCairoPainter&) = delete;

    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    void rectangle(const PageRect& rect, const DrawStyle& style) override;
    void points(const std::vector<PagePoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) override;
    PageSize textSize(const std::string& text, PageFont font) override;

protected:
    // Lines in one stroke of separate pieces: each piece starts the pen's
    // pattern anew, so pieces that share no pixel give the pixels of one
    // stroke each.
    void strokeLines(const std::vector<AxisLine>& lines, const DrawStyle& style);
    // A laid-out text at its top-left corner, in `colour`.
    void showText(PangoLayout* layout, int x, int y, PageColour colour);

    cairo_t* const cairo_;
    const CairoTarget target_;
    PangoPageText& texts_;
    // The half-pixel shift of one-unit strokes (page_pen.h).
    const double penOffset_;

private:
    void strokePolyline(const std::vector<PagePoint>& vertices, const DrawStyle& style);
};
