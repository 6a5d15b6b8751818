/*
 * Widens one box by the outermost coordinates of each call. It starts as the origin alone and
 * never shrinks, so the order of calls does not matter and extent() may be asked at any time.
 */
#include "drawn_bounds.h"

#include <algorithm>

void DrawnBounds::reach(int x, int y)
{
    minX_ = std::min(minX_, x);
    minY_ = std::min(minY_, y);
    maxX_ = std::max(maxX_, x);
    maxY_ = std::max(maxY_, y);
}

void DrawnBounds::line(const AxisLine& line, const DrawStyle&)
{
    reach(line.fromX, line.fromY);
    reach(line.toX, line.toY);
}

void DrawnBounds::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    const PageSize size = metrics_.size(text, style.font);
    reach(x, y);
    // The far corner lies one unit past the text's last, as for a rectangle.
    reach(x + size.width, y + size.height);
}

void DrawnBounds::rectangle(const PageRect& rect, const DrawStyle&)
{
    reach(rect.x, rect.y);
    reach(rect.x + rect.width, rect.y + rect.height);
}

// An empty list leaves the box as it was.
void DrawnBounds::points(const std::vector<PagePoint>& points, const DrawStyle&)
{
    for (const PagePoint& point : points)
        reach(point.x, point.y);
}

void DrawnBounds::polyline(const std::vector<PagePoint>& vertices, const DrawStyle&)
{
    for (const PagePoint& vertex : vertices)
        reach(vertex.x, vertex.y);
}

PageSize DrawnBounds::textSize(const std::string& text, PageFont font)
{
    return metrics_.size(text, font);
}

// The ends are both counted, hence the 1: from 0 to 9 is 10 wide. With nothing drawn the extent is
// 1 by 1.
DrawnExtent DrawnBounds::extent() const
{
    return {minX_, minY_, maxX_ - minX_ + 1, maxY_ - minY_ + 1};
}
