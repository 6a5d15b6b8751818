/*
 * Records painter calls as a flat number list plus one shared string of text bytes, and keeps
 * track of how far right and down the drawing reaches. Each call appends its code, its style and
 * its numbers, so the reader must walk the list from the start. Text extents come from the
 * measuring callback, which the constructor takes over.
 */
#include "canvas_commands.h"

#include "vertical_runs.h"

#include <algorithm>
#include <utility>

CanvasCommands::CanvasCommands(TextMeasure measure) : measure_(std::move(measure)) {}

void CanvasCommands::clear()
{
    commands_.clear();
    textBytes_.clear();
    right_ = 0;
    bottom_ = 0;
}

// Takes the first column and row beyond what is drawn. The extent only grows from 0, so anything
// left of or above the page adds nothing.
void CanvasCommands::reach(int right, int bottom)
{
    right_ = std::max(right_, right);
    bottom_ = std::max(bottom_, bottom);
}

// Colours and line style have two bits each, so an enum value above 3 would spill into the next
// field. Line colour 1, line style 2, filled white, title font and text colour 1 give 1 + 8 + 16 +
// 32 + 64 = 121.
std::int32_t CanvasCommands::styleCode(const DrawStyle& style)
{
    return static_cast<std::int32_t>(style.lineColour) |
           static_cast<std::int32_t>(style.lineStyle) << 2 |
           static_cast<std::int32_t>(style.filledWhite) << 4 |
           static_cast<std::int32_t>(style.font == PageFont::title) << 5 |
           static_cast<std::int32_t>(style.textColour) << 6;
}

void CanvasCommands::line(const AxisLine& line, const DrawStyle& style)
{
    commands_.insert(commands_.end(),
                     {kLine, styleCode(style), line.fromX, line.fromY, line.toX, line.toY});
    reach(std::max(line.fromX, line.toX) + 1, std::max(line.fromY, line.toY) + 1);
}

void CanvasCommands::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    // The offset is read before the bytes are appended. After "Pe" alone, "Post" gets offset 2 and
    // length 4; both count bytes, not characters.
    commands_.insert(commands_.end(),
                     {kText, styleCode(style), x, y, static_cast<std::int32_t>(textBytes_.size()),
                      static_cast<std::int32_t>(text.size())});
    textBytes_ += text;
    const PageSize size = measure_(text, style.font);
    reach(x + size.width, y + size.height);
}

void CanvasCommands::rectangle(const PageRect& rect, const DrawStyle& style)
{
    commands_.insert(commands_.end(),
                     {kRectangle, styleCode(style), rect.x, rect.y, rect.width, rect.height});
    reach(rect.x + rect.width, rect.y + rect.height);
}

void CanvasCommands::vertices(Code code, const std::vector<PagePoint>& points,
                              const DrawStyle& style)
{
    // The count comes first because this call's length varies: the reader needs it to find the
    // next call.
    commands_.insert(commands_.end(),
                     {code, styleCode(style), static_cast<std::int32_t>(points.size())});
    // A point is a line to the next pixel down and right.
    const int reaches = code == kPoints ? 2 : 1;
    for (const PagePoint& point : points) {
        commands_.insert(commands_.end(), {point.x, point.y});
        // At x = 10 a point reaches 12, a polyline vertex 11.
        reach(point.x + reaches, point.y + reaches);
    }
}

void CanvasCommands::points(const std::vector<PagePoint>& points, const DrawStyle& style)
{
    vertices(kPoints, points, style);
}

// Each column's run of vertices as its first, lowest, highest and last: the
// same line, in one stroke, with a fifth of the trace's vertices to lay.
void CanvasCommands::polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style)
{
    // The parameter hides the member function of the same name, hence this->. The count written is
    // that of the merged vertices.
    this->vertices(kPolyline, mergeVerticalRuns(vertices), style);
}

PageSize CanvasCommands::textSize(const std::string& text, PageFont font)
{
    return measure_(text, font);
}
