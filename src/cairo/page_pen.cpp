/*
 * Translates the page's colours and line styles into cairo settings and works out the pen's shift
 * onto the pixels. One applyPen call sets a stroke's colour, width, ends, joins and dashes
 * together, so none of these is left over from the stroke before.
 */
#include "page_pen.h"

#include <algorithm>
#include <cmath>

namespace {

// The toolkit's dash lengths for a one-unit pen: a dot every four units,
// a dash of nine every fifteen, and a dash, gap, dot, gap.
constexpr double kDotted[] = {1.0, 3.0};
constexpr double kShortDashed[] = {9.0, 6.0};
constexpr double kDotDashed[] = {9.0, 6.0, 3.0, 3.0};

template <std::size_t count>
DashPattern patternOf(const double (&lengths)[count])
{
    // Keeps only a pointer, so the array must outlive the pattern; the constants above last as
    // long as the program.
    return {lengths, static_cast<int>(count)};
}

}  // namespace

CairoColour cairoColour(PageColour colour)
{
    switch (colour) {
    case PageColour::red:
        return {255 / 255.0, 0, 0};
    case PageColour::blue:
        return {0, 0, 255 / 255.0};
    case PageColour::lightGrey:
        return {192 / 255.0, 192 / 255.0, 192 / 255.0};
    case PageColour::black:
        break;
    }
    return {0, 0, 0};
}

void setSource(cairo_t* cairo, PageColour colour)
{
    const CairoColour c = cairoColour(colour);
    cairo_set_source_rgba(cairo, c.red, c.green, c.blue, 255 / 255.0);
}

DashPattern dashPattern(LineStyle style)
{
    switch (style) {
    case LineStyle::dotted:
        return patternOf(kDotted);
    case LineStyle::shortDashed:
        return patternOf(kShortDashed);
    case LineStyle::dotDashed:
        return patternOf(kDotDashed);
    case LineStyle::solid:
        break;
    }
    // No lengths and a count of 0, which turns cairo's dashing off.
    return {};
}

void applyPen(cairo_t* cairo, const DrawStyle& style)
{
    setSource(cairo, style.lineColour);
    cairo_set_line_width(cairo, 1.0);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    const DashPattern dashes = dashPattern(style.lineStyle);
    cairo_set_dash(cairo, dashes.lengths, dashes.count, 0);
}

double penOffset(cairo_t* cairo, double contentScale)
{
    double x = contentScale;
    double y = contentScale;
    cairo_user_to_device_distance(cairo, &x, &y);
    const double pixels = std::min(std::fabs(x), std::fabs(y));
    // Only an exact odd whole number passes: under an unscaled transformation a contentScale of 3
    // gives 0.5 / 3, about 0.167 units, while 2 and 1.5 give 0. A scale of 0 also returns here,
    // before the division.
    if (std::fmod(pixels, 2.0) != 1.0)
        return 0;
    return 0.5 / pixels;
}

double contentScaleOf(cairo_t* cairo)
{
    // Measured as a distance, so a translation has no effect; a scale of 2 on a device scale of
    // 1.5 gives 3.
    double x = 1;
    double y = 1;
    cairo_user_to_device_distance(cairo, &x, &y);
    double deviceX = 1;
    double deviceY = 1;
    cairo_surface_get_device_scale(cairo_get_target(cairo), &deviceX, &deviceY);
    return std::min(std::fabs(x * deviceX), std::fabs(y * deviceY));
}
