#pragma once

#include "drawn_bounds.h"
#include "page_painter.h"
#include "page_text_metrics.h"

#include <string>

// The page as SVG, without the toolkit: every line, rectangle and point an
// element, texts as text in the page's fixed-pitch font, each as long as
// the target measures it, and each polyline with its vertical runs merged
// (vertical_runs.h). Lines lie on the middle of their pixels, as on the
// screen. Put SeenDraws in front of it for what a drawing holds.
class SvgWriter final : public PagePainter {
public:
    explicit SvgWriter(PageTextMetrics& metrics) : metrics_(metrics) {}

    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    void rectangle(const PageRect& rect, const DrawStyle& style) override;
    void points(const std::vector<PagePoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) override;
    PageSize textSize(const std::string& text, PageFont font) override;

    // The whole picture, framed to `extent` on white, with its title and
    // description.
    std::string picture(const DrawnExtent& extent, const std::string& title,
                        const std::string& description) const;

private:
    PageTextMetrics& metrics_;
    std::string body_;
};
