#include "repeated_dashes.h"

#include "dash_periods.h"
#include "page_pen.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

// The pen's pattern as one period: whole units, and every gap keeping the
// dashes' round ends apart (two units or more), so it repeats pixel for
// pixel. Anything else is stroked as it is.
std::optional<DashPeriod> repeatingPeriodOf(LineStyle style)
{
    const DashPattern dashes = dashPattern(style);
    if (dashes.count <= 0)
        return std::nullopt;
    // An odd count runs through the lengths twice, on and off swapped.
    const int lengths = dashes.count % 2 == 0 ? dashes.count : 2 * dashes.count;
    int period = 0;
    int lastDashEnd = 0;
    for (int i = 0; i < lengths; ++i) {
        const double length = dashes.lengths[i % dashes.count];
        const bool gap = i % 2 == 1;
        if (length != std::floor(length) || length < (gap ? 2 : 1))
            return std::nullopt;
        period += static_cast<int>(length);
        if (!gap)
            lastDashEnd = period;
    }
    return DashPeriod{period, lastDashEnd};
}

// Whether the pictures land on whole device pixels as the strokes would:
// one device pixel per unit, shifted by whole pixels only.
bool mapsUnitsToWholePixels(cairo_t* cairo)
{
    double scaleX = 0;
    double scaleY = 0;
    cairo_surface_get_device_scale(cairo_get_group_target(cairo), &scaleX, &scaleY);
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    return scaleX == 1 && scaleY == 1 && matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 &&
           matrix.yx == 0 && matrix.x0 == std::floor(matrix.x0) &&
           matrix.y0 == std::floor(matrix.y0);
}

enum Heading { kRight, kLeft, kDown, kUp };

Heading headingOf(const AxisLine& line)
{
    if (line.fromY == line.toY)
        return line.toX > line.fromX ? kRight : kLeft;
    return line.toY > line.fromY ? kDown : kUp;
}

bool isHorizontal(int heading)
{
    return heading == kRight || heading == kLeft;
}

bool isForward(int heading)
{
    return heading == kRight || heading == kDown;
}

// Where a period's pixels begin along the line, from the period's start: a
// period heading left or up ends on the pixel it starts on.
int periodStartOffset(int heading, const DashPeriod& period)
{
    return isForward(heading) ? 0 : 1 - period.periodUnits;
}

// A run of whole periods as a rectangle of pixels in units. The last
// period's gap may reach past the line's end; the picture leaves those
// pixels as they are.
struct PixelRun {
    int x, y, width, height;
};

PixelRun runOf(const AxisLine& line, int heading, const DashPeriod& period, int periods)
{
    const int alongLength = periods * period.periodUnits;
    if (isHorizontal(heading)) {
        const int left = isForward(heading) ? line.fromX : line.fromX + 1 - alongLength;
        return {left, line.fromY, alongLength, 1};
    }
    const int top = isForward(heading) ? line.fromY : line.fromY + 1 - alongLength;
    return {line.fromX, top, 1, alongLength};
}

}  // namespace

RepeatedDashes::RepeatedDashes(cairo_t* cairo, double penOffset, Stroke stroke)
    : cairo_(cairo),
      // Without the half-pixel offset a one-unit line straddles two rows of
      // pixels, which one row of picture would not hold.
      holds_(penOffset == 0.5 && mapsUnitsToWholePixels(cairo) &&
             cairo_get_operator(cairo) == CAIRO_OPERATOR_OVER),
      stroke_(std::move(stroke))
{
}

RepeatedDashes::~RepeatedDashes()
{
    for (auto& [pen, pictures] : pictures_) {
        for (cairo_surface_t* picture : pictures.byHeading) {
            if (picture != nullptr)
                cairo_surface_destroy(picture);
        }
    }
}

// One period stroked with the pen on a transparent surface made like the
// target, so that the target's own rasteriser gives the dashes' coverage:
// from the period's start to a unit past its last dash.
cairo_surface_t* RepeatedDashes::picture(const DrawStyle& style, int heading)
{
    cairo_surface_t*& picture = pictures_[{style.lineColour, style.lineStyle}].byHeading[heading];
    if (picture != nullptr)
        return picture;
    const DashPeriod period = *repeatingPeriodOf(style.lineStyle);
    const bool horizontal = isHorizontal(heading);
    picture = cairo_surface_create_similar(
        cairo_get_group_target(cairo_), CAIRO_CONTENT_COLOR_ALPHA,
        horizontal ? period.periodUnits : 1, horizontal ? 1 : period.periodUnits);
    cairo_t* const stroker = cairo_create(picture);
    cairo_set_antialias(stroker, cairo_get_antialias(cairo_));
    cairo_set_tolerance(stroker, cairo_get_tolerance(cairo_));
    cairo_translate(stroker, 0.5, 0.5);
    const int start = -periodStartOffset(heading, period);
    const int length = period.lastDashEndUnits + 1;
    const int end = isForward(heading) ? start + length : start - length;
    if (horizontal) {
        cairo_move_to(stroker, start, 0);
        cairo_line_to(stroker, end, 0);
    } else {
        cairo_move_to(stroker, 0, start);
        cairo_line_to(stroker, 0, end);
    }
    applyPen(stroker, style);
    cairo_stroke(stroker);
    cairo_destroy(stroker);
    return picture;
}

void RepeatedDashes::draw(const std::vector<AxisLine>& lines, const DrawStyle& style)
{
    const std::optional<DashPeriod> repeating =
        holds_ ? repeatingPeriodOf(style.lineStyle) : std::nullopt;
    if (!repeating) {
        stroke_(lines, style);
        return;
    }
    const DashPeriod& period = *repeating;

    // Runs that share a heading and a phase along it go out in one fill.
    std::map<std::pair<int, int>, std::vector<PixelRun>> runsByPicture;
    std::vector<AxisLine> rests;
    rests.reserve(lines.size());
    for (const AxisLine& line : lines) {
        const DashedLineSplit split = splitOffWholePeriods(line, period);
        if (split.rest)
            rests.push_back(*split.rest);
        if (split.wholePeriods == 0)
            continue;
        const Heading heading = headingOf(line);
        const int along = isHorizontal(heading) ? line.fromX : line.fromY;
        const int phase = ((along + periodStartOffset(heading, period)) % period.periodUnits +
                           period.periodUnits) %
                          period.periodUnits;
        runsByPicture[{heading, phase}].push_back(runOf(line, heading, period, split.wholePeriods));
    }

    for (const auto& [key, runs] : runsByPicture) {
        const auto heading = static_cast<Heading>(key.first);
        const int phase = key.second;
        cairo_save(cairo_);
        cairo_new_path(cairo_);
        for (const PixelRun& run : runs)
            cairo_rectangle(cairo_, run.x, run.y, run.width, run.height);
        cairo_set_source_surface(cairo_, picture(style, heading), isHorizontal(heading) ? phase : 0,
                                 isHorizontal(heading) ? 0 : phase);
        cairo_pattern_t* const pattern = cairo_get_source(cairo_);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_fill(cairo_);
        cairo_restore(cairo_);
    }
    if (!rests.empty())
        stroke_(rests, style);
}
