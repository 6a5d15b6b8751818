#pragma once

#include "page_painter.h"

#include <functional>
#include <string>

// A painter that writes the page as SVG, without the toolkit: every line,
// rectangle and point as an element, texts as text in the page's fixed-pitch
// font, and each polyline with its vertical runs merged
// (vertical_runs.h), as the window's SVG keeps the trace. Put SeenDraws in
// front of it for what a drawing holds. Lines lie on the middle of their
// pixels, as on the screen.
class SvgPainter : public PagePainter {
public:
    using TextMeasure = std::function<PageSize(const std::string&, PageFont)>;
    // `ascents`: how far below a text's top its baseline lies, per font.
    SvgPainter(TextMeasure measure, int textAscent, int titleAscent);

    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    void rectangle(const PageRect& rect, const DrawStyle& style) override;
    void points(const std::vector<PagePoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) override;
    PageSize textSize(const std::string& text, PageFont font) override;

    // The whole picture, as large as what was drawn, with its title and
    // description.
    std::string picture(const std::string& title, const std::string& description) const;

private:
    void reach(int right, int bottom);

    TextMeasure measure_;
    int textAscent_;
    int titleAscent_;
    std::string body_;
    int width_ = 0;
    int height_ = 0;
};
