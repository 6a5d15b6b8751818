#pragma once

#include "page_painter.h"
#include "page_text_metrics.h"

// The part of the page a drawing covers, in page units, both end units
// included: as a picture is framed. A picture starts at the page's origin,
// so that its empty top-left corner is part of it.
struct DrawnExtent {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const DrawnExtent& other) const
    {
        return left == other.left && top == other.top && width == other.width &&
               height == other.height;
    }
};

// A painter that draws nothing and keeps the extent of what it is given: a
// line's ends, a text's box as `metrics` measures it, a rectangle's
// corners and the one beyond them, each point and vertex. Put SeenDraws in
// front of it for what a drawing holds.
class DrawnBounds final : public PagePainter {
public:
    explicit DrawnBounds(PageTextMetrics& metrics) : metrics_(metrics) {}

    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    void rectangle(const PageRect& rect, const DrawStyle& style) override;
    void points(const std::vector<PagePoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) override;
    PageSize textSize(const std::string& text, PageFont font) override;

    DrawnExtent extent() const;

private:
    void reach(int x, int y);

    PageTextMetrics& metrics_;
    int minX_ = 0;
    int minY_ = 0;
    int maxX_ = 0;
    int maxY_ = 0;
};
