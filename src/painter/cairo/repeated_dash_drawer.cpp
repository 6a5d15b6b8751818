#include "repeated_dash_drawer.h"

#include "batched_line_drawer.h"
#include "dash_periods.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace {

enum Heading { kRight, kLeft, kDown, kUp, kHeadingCount };

Heading headingOf(const AxisLine& line)
{
    if (line.fromY == line.toY)
        return line.toX > line.fromX ? kRight : kLeft;
    return line.toY > line.fromY ? kDown : kUp;
}

bool isHorizontal(Heading heading)
{
    return heading == kRight || heading == kLeft;
}

bool isForward(Heading heading)
{
    return heading == kRight || heading == kDown;
}

// Where a period's pixels begin along the line, from the period's start: a
// period heading left or up ends on the pixel it starts on.
int periodStartOffset(Heading heading, const DashPeriod& period)
{
    return isForward(heading) ? 0 : 1 - period.periodUnits;
}

// A run of whole periods as a rectangle of pixels in logical units. The
// last period's gap may reach past the line's end; the picture leaves
// those pixels as they are.
struct PixelRun {
    int x, y, width, height;
};

PixelRun runOf(const AxisLine& line, Heading heading, const DashPeriod& period, int periods)
{
    const int alongLength = periods * period.periodUnits;
    if (isHorizontal(heading)) {
        const int left = isForward(heading) ? line.fromX : line.fromX + 1 - alongLength;
        return {left, line.fromY, alongLength, 1};
    }
    const int top = isForward(heading) ? line.fromY : line.fromY + 1 - alongLength;
    return {line.fromX, top, 1, alongLength};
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

// The pen as the toolkit hands it to cairo, read back from a scratch
// stroke: a one-unit pen with a pattern of whole units whose every gap
// keeps the dashes' round ends apart (two units or more) repeats pixel for
// pixel. Anything else is stroked as it is.
std::optional<DashPeriod> repeatingPeriodOf(wxGraphicsContext& context, const wxPen& pen)
{
    cairo_surface_t* const scratchSurface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* const scratch = cairo_create(scratchSurface);
    double width = 0;
    int count = 0;
    std::array<double, 8> dashes{};
    double offset = 0;
    {
        const std::unique_ptr<wxGraphicsContext> stroker(
            context.GetRenderer()->CreateContextFromNativeContext(scratch));
        stroker->SetPen(pen);
        stroker->StrokeLine(0, 0, 0, 0);
        // Read before the toolkit's context goes: it restores the state it found.
        width = cairo_get_line_width(scratch);
        count = cairo_get_dash_count(scratch);
        if (count > 0 && count <= static_cast<int>(dashes.size()))
            cairo_get_dash(scratch, dashes.data(), &offset);
    }
    cairo_destroy(scratch);
    cairo_surface_destroy(scratchSurface);

    if (width != 1 || count <= 0 || count > static_cast<int>(dashes.size()) / 2 || offset != 0)
        return std::nullopt;
    // An odd count runs through the lengths twice, on and off swapped.
    const int lengths = count % 2 == 0 ? count : 2 * count;
    int period = 0;
    int lastDashEnd = 0;
    for (int i = 0; i < lengths; ++i) {
        const double length = dashes[i % count];
        const bool gap = i % 2 == 1;
        if (length != std::floor(length) || length < (gap ? 2 : 1))
            return std::nullopt;
        period += static_cast<int>(length);
        if (!gap)
            lastDashEnd = period;
    }
    return DashPeriod{period, lastDashEnd};
}

}  // namespace

// Per pen: its period, if it repeats, and one period of it per heading,
// stroked with the pen on a transparent surface made like the target, so
// the target's own rasteriser gives the dashes' coverage.
class RepeatedDashDrawer::Periods {
public:
    struct Pen {
        wxPen pen;
        std::optional<DashPeriod> period;
        std::array<cairo_surface_t*, kHeadingCount> pictures{};
    };

    ~Periods()
    {
        for (Pen& pen : pens_) {
            for (cairo_surface_t* picture : pen.pictures) {
                if (picture != nullptr)
                    cairo_surface_destroy(picture);
            }
        }
    }

    Pen& forPen(wxGraphicsContext& context, const wxPen& pen)
    {
        for (Pen& known : pens_) {
            if (known.pen == pen)
                return known;
        }
        pens_.push_back(Pen{pen, repeatingPeriodOf(context, pen), {}});
        return pens_.back();
    }

    static cairo_surface_t* picture(Pen& pen, wxGraphicsContext& context, cairo_t* target,
                                    Heading heading)
    {
        cairo_surface_t*& picture = pen.pictures[heading];
        if (picture == nullptr)
            picture = strokeOnePeriod(pen, context, target, heading);
        return picture;
    }

private:
    static cairo_surface_t* strokeOnePeriod(const Pen& pen, wxGraphicsContext& context,
                                            cairo_t* target, Heading heading)
    {
        const DashPeriod& period = *pen.period;
        const bool horizontal = isHorizontal(heading);
        cairo_surface_t* const surface = cairo_surface_create_similar(
            cairo_get_group_target(target), CAIRO_CONTENT_COLOR_ALPHA,
            horizontal ? period.periodUnits : 1, horizontal ? 1 : period.periodUnits);
        cairo_t* const cairo = cairo_create(surface);
        {
            const std::unique_ptr<wxGraphicsContext> stroker(
                context.GetRenderer()->CreateContextFromNativeContext(cairo));
            stroker->SetAntialiasMode(context.GetAntialiasMode());
            stroker->EnableOffset(context.OffsetEnabled());
            stroker->SetPen(pen.pen);
            // From the period's start to a unit past its last dash.
            const int start = -periodStartOffset(heading, period);
            const int length = period.lastDashEndUnits + 1;
            const int end = isForward(heading) ? start + length : start - length;
            if (horizontal)
                stroker->StrokeLine(start, 0, end, 0);
            else
                stroker->StrokeLine(0, start, 0, end);
        }
        cairo_destroy(cairo);
        return surface;
    }

    std::vector<Pen> pens_;
};

RepeatedDashDrawer::RepeatedDashDrawer(wxDC& dc, wxGraphicsContext& context,
                                       BatchedLineDrawer& strokes)
    : dc_(dc), context_(context), strokes_(strokes)
{
}

RepeatedDashDrawer::~RepeatedDashDrawer() = default;

void RepeatedDashDrawer::draw(const std::vector<AxisLine>& lines)
{
    wxGraphicsContext* const context = &context_;
    if (context->GetCompositionMode() != wxCOMPOSITION_OVER) {
        strokes_.draw(lines);
        return;
    }
    cairo_t* const cairo = static_cast<cairo_t*>(context->GetNativeContext());
    // Without the toolkit's half-pixel offset a one-unit line straddles two
    // rows of pixels, which one row of picture would not hold.
    if (!context->OffsetEnabled() || !mapsUnitsToWholePixels(cairo)) {
        strokes_.draw(lines);
        return;
    }
    if (periods_ == nullptr)
        periods_ = std::make_unique<Periods>();
    Periods::Pen& pen = periods_->forPen(*context, dc_.GetPen());
    if (!pen.period) {
        strokes_.draw(lines);
        return;
    }
    const DashPeriod& period = *pen.period;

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
        dc_.CalcBoundingBox(line.fromX, line.fromY);
        dc_.CalcBoundingBox(line.toX, line.toY);
    }

    for (const auto& [key, runs] : runsByPicture) {
        const auto heading = static_cast<Heading>(key.first);
        const int phase = key.second;
        cairo_save(cairo);
        cairo_new_path(cairo);
        for (const PixelRun& run : runs)
            cairo_rectangle(cairo, run.x, run.y, run.width, run.height);
        cairo_set_source_surface(cairo, Periods::picture(pen, *context, cairo, heading),
                                 isHorizontal(heading) ? phase : 0,
                                 isHorizontal(heading) ? 0 : phase);
        cairo_pattern_t* const pattern = cairo_get_source(cairo);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_fill(cairo);
        cairo_restore(cairo);
    }
    strokes_.draw(rests);
}
