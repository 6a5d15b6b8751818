#pragma once

#include "page_painter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The painter of a canvas 2D context. It keeps one drawing's calls as a
// compact list of numbers and the texts' UTF-8 bytes, which the page's
// script replays onto the canvas in one loop: one crossing from
// WebAssembly per drawing, not one per draw.
//
// Each call is its code, its style (styleCode) and its numbers:
//   line       x1 y1 x2 y2
//   text       x y offset length   (of its bytes in textBytes())
//   rectangle  x y width height
//   points     count x y ...
//   polyline   count x y ...
class CanvasCommands : public PagePainter {
public:
    enum Code : std::int32_t { kLine = 1, kText, kRectangle, kPoints, kPolyline };

    // How the canvas measures a text: the page's script asks the browser.
    using TextMeasure = std::function<PageSize(const std::string&, PageFont)>;
    explicit CanvasCommands(TextMeasure measure);

    // Forgets the last drawing.
    void clear();

    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    void rectangle(const PageRect& rect, const DrawStyle& style) override;
    void points(const std::vector<PagePoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) override;
    PageSize textSize(const std::string& text, PageFont font) override;

    const std::vector<std::int32_t>& commands() const { return commands_; }
    // How large the drawing is, as the SVG painter and the window's pictures
    // take it: what it covers, and a pixel to spare right and below.
    PageSize extent() const { return {right_ + 1, bottom_ + 1}; }
    const std::string& textBytes() const { return textBytes_; }

    // Bits 0-1 the pen's colour, 2-3 its style, 4 filled white, 5 the
    // title's font, 6-7 the text's colour (the enums' values).
    static std::int32_t styleCode(const DrawStyle& style);

private:
    void vertices(Code code, const std::vector<PagePoint>& points, const DrawStyle& style);
    void reach(int right, int bottom);

    TextMeasure measure_;
    std::vector<std::int32_t> commands_;
    std::string textBytes_;
    int right_ = 0;
    int bottom_ = 0;
};
