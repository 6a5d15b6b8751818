#pragma once

#include "page_painter.h"

#include <algorithm>
#include <vector>

// What a later pass's white fill hides of a pass drawn before it: the one
// rule for a painter that leaves out what is never seen.

// The pixels a draw touches, both ends included.
struct PixelBox {
    int left, top, right, bottom;
};

inline PixelBox boxOf(const AxisLine& line)
{
    return {std::min(line.fromX, line.toX), std::min(line.fromY, line.toY),
            std::max(line.fromX, line.toX), std::max(line.fromY, line.toY)};
}

inline PixelBox boxOf(const PageRect& rect)
{
    return {rect.x, rect.y, rect.x + rect.width - 1, rect.y + rect.height - 1};
}

// Of single points or vertices; at least one.
inline PixelBox boxOf(const std::vector<PagePoint>& points)
{
    PixelBox box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const PagePoint& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

// Whether `fill` hides every pixel of `box`. The fill's outline hides the
// edge pixels too, but a text's antialiased glyphs may reach a little past
// its box, so a text's box must keep clear of the outline.
inline bool hiddenByLaterFill(const PageRect& fill, const PixelBox& box, bool isText)
{
    const int margin = isText ? 1 : 0;
    return box.left >= fill.x + margin && box.top >= fill.y + margin &&
           box.right <= fill.x + fill.width - 1 - margin &&
           box.bottom <= fill.y + fill.height - 1 - margin;
}
