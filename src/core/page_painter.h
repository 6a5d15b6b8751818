#pragma once

#include "axis_line.h"

#include <optional>
#include <string>
#include <vector>

// The page's palette: the toolkit's stock colours.
enum class PageColour { black, red, blue, lightGrey };

// How a one-unit pen lays a line.
enum class LineStyle { solid, dotted, shortDashed, dotDashed };

// The page's two fonts, both of the fixed-pitch family: the title's, 12
// points and bold, and every other text's, 9 points.
enum class PageFont { title, text };

constexpr int fontPoints(PageFont font)
{
    return font == PageFont::title ? 12 : 9;
}
constexpr bool fontIsBold(PageFont font)
{
    return font == PageFont::title;
}

// Everything one draw is drawn with. Every call states its whole style, so
// no draw depends on what an earlier one left in a device. A text is drawn
// in its element's style, pen and all, so that a vector picture keeps an
// element's lines and texts together.
struct DrawStyle {
    PageColour lineColour = PageColour::black;
    LineStyle lineStyle = LineStyle::solid;
    bool filledWhite = false;  // rectangles: filled white, or left open
    PageFont font = PageFont::text;
    PageColour textColour = PageColour::black;

    bool operator==(const DrawStyle& other) const
    {
        return lineColour == other.lineColour && lineStyle == other.lineStyle &&
               filledWhite == other.filledWhite && font == other.font &&
               textColour == other.textColour;
    }
    bool operator!=(const DrawStyle& other) const { return !(*this == other); }
};

// A point of the page, in its units (one per pixel of the screen).
struct PagePoint {
    int x = 0;
    int y = 0;

    constexpr PagePoint() = default;
    constexpr PagePoint(int atX, int atY) : x(atX), y(atY) {}

    bool operator==(const PagePoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const PagePoint& other) const { return !(*this == other); }
};

// How much room something takes on the page.
struct PageSize {
    int width = 0;
    int height = 0;
};

// A rectangle by its top-left corner and size, outline included.
struct PageRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The one door through which the page's elements draw. The element
// routines say what to draw, in the page's order; a painter decides how:
// one device call at a time, batched, or not at all where a later pass
// covers it. Texts are UTF-8, placed by their top-left corner, on a
// transparent background.
class PagePainter {
public:
    virtual ~PagePainter() = default;

    // The plot is drawn in passes, each starting with the frame, filled
    // white. `laterFill`: the rectangle that a later pass fills, outline
    // and all, covering whatever this pass draws within it; none for the
    // last pass.
    // A painter that draws every pass as it comes needs neither.
    virtual void beginPass(const std::optional<PageRect>& /*laterFill*/) {}
    virtual void endPass() {}

    // Between these, the draws touch no pixel in common across kinds (no
    // text shares a pixel with a line), and lines that share a pixel are of
    // one style. A painter may draw the block's lines together and its texts
    // after them; one that draws in order needs neither.
    virtual void beginBlock() {}
    virtual void endBlock() {}

    virtual void line(const AxisLine& line, const DrawStyle& style) = 0;
    virtual void text(const std::string& text, int x, int y, const DrawStyle& style) = 0;
    // Outlined with the style's pen, filled as the style says.
    virtual void rectangle(const PageRect& rect, const DrawStyle& style) = 0;
    // Single points in the pen's colour.
    virtual void points(const std::vector<PagePoint>& points, const DrawStyle& style) = 0;
    // One line through every vertex, in order.
    virtual void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) = 0;

    // How much room `text` takes in `font`: its width and height.
    virtual PageSize textSize(const std::string& text, PageFont font) = 0;
};

// RAII for a block of a painter's draws.
class PainterBlock {
public:
    explicit PainterBlock(PagePainter& painter) : painter_(painter) { painter_.beginBlock(); }
    ~PainterBlock() { painter_.endBlock(); }
    PainterBlock(const PainterBlock&) = delete;
    PainterBlock& operator=(const PainterBlock&) = delete;

private:
    PagePainter& painter_;
};
