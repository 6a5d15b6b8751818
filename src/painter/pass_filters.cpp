/*
 * Two filters that drop draws a later pass will cover. beginPass() stores the flag and always
 * hands the pass on; each draw after it is judged by that flag until the next beginPass(). The
 * first filter lets texts, rectangles and blocks through in covered passes too, while the second
 * stops everything but the pass call itself.
 */
#include "pass_filters.h"

void CoveredTraceLeftOut::beginPass(bool coveredLater)
{
    covered_ = coveredLater;
    next_.beginPass(coveredLater);
}

void CoveredTraceLeftOut::line(const AxisLine& line, const DrawStyle& style)
{
    if (!covered_ || style.lineStyle != LineStyle::dotted) {
        next_.line(line, style);
        return;
    }
    // Only dotted lines are cut; each piece left outside the interior is drawn as a line of its
    // own in the same style.
    for (const AxisLine& piece : dottedPiecesOutsideInterior(line))
        next_.line(piece, style);
}

void CoveredTraceLeftOut::points(const std::vector<wxPoint>& points, const DrawStyle& style)
{
    if (!covered_)
        next_.points(points, style);
}

void CoveredTraceLeftOut::polyline(const std::vector<wxPoint>& vertices, const DrawStyle& style)
{
    if (!covered_)
        next_.polyline(vertices, style);
}

void CoveredPassesLeftOut::beginPass(bool coveredLater)
{
    covered_ = coveredLater;
    next_.beginPass(coveredLater);
}

void CoveredPassesLeftOut::beginBlock()
{
    // endBlock() tests the same flag, so a block that begins and ends within one pass stays
    // balanced for the next painter.
    if (!covered_)
        next_.beginBlock();
}

void CoveredPassesLeftOut::endBlock()
{
    if (!covered_)
        next_.endBlock();
}

void CoveredPassesLeftOut::line(const AxisLine& line, const DrawStyle& style)
{
    if (!covered_)
        next_.line(line, style);
}

void CoveredPassesLeftOut::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    if (!covered_)
        next_.text(text, x, y, style);
}

void CoveredPassesLeftOut::rectangle(const PageRect& rect, const DrawStyle& style)
{
    if (!covered_)
        next_.rectangle(rect, style);
}

void CoveredPassesLeftOut::points(const std::vector<wxPoint>& points, const DrawStyle& style)
{
    if (!covered_)
        next_.points(points, style);
}

void CoveredPassesLeftOut::polyline(const std::vector<wxPoint>& vertices, const DrawStyle& style)
{
    if (!covered_)
        next_.polyline(vertices, style);
}
