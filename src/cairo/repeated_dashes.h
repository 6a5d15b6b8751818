#pragma once

#include "axis_line.h"
#include "page_painter.h"

#include <cairo.h>

#include <array>
#include <functional>
#include <map>
#include <vector>

// Dotted and dashed lines along the axes. A one-unit pen whose pattern
// repeats in whole units lays every whole period on the same pixels with
// the same coverage, so one period is stroked per style and heading, with
// the page's own pen on a transparent surface made like the target, and
// laid along each line's run of whole periods as a repeated picture,
// composited like a stroke: the same pixels for a fraction of the work.
// It holds only where a unit is one device pixel, shifted by whole pixels,
// with one-unit lines on the middle of their pixels; what a line's end cuts
// or touches, and every line where it does not hold, goes to `stroke`.
class RepeatedDashes {
public:
    using Stroke = std::function<void(const std::vector<AxisLine>&, const DrawStyle&)>;

    RepeatedDashes(cairo_t* cairo, double penOffset, Stroke stroke);
    ~RepeatedDashes();
    RepeatedDashes(const RepeatedDashes&) = delete;
    RepeatedDashes& operator=(const RepeatedDashes&) = delete;

    // Lines of one dotted or dashed style.
    void draw(const std::vector<AxisLine>& lines, const DrawStyle& style);

private:
    // Right, left, down and up.
    struct Pictures {
        std::array<cairo_surface_t*, 4> byHeading{};
    };

    cairo_surface_t* picture(const DrawStyle& style, int heading);

    cairo_t* cairo_;
    bool holds_;
    Stroke stroke_;
    // One period per pen (colour and style) and heading, made when first asked for.
    std::map<std::pair<PageColour, LineStyle>, Pictures> pictures_;
};
