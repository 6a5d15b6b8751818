#include "dotted_line_drawer.h"

#include "line_batch.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <array>
#include <map>
#include <memory>
#include <utility>

namespace {

constexpr int kPeriodUnits = 4;
constexpr int kStampStrokeUnits = 3;  // the dot and the start of its gap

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

// Where a period's pixels begin along the line, from its dot's start: a
// period heading left or up ends on the pixel its dot starts on.
int periodStartOffset(Heading heading)
{
    return heading == kRight || heading == kDown ? 0 : 1 - kPeriodUnits;
}

// A run of whole dots as a rectangle of pixels in logical units, each dot
// with the gap after it: the gap's pixels are left as they are.
struct PixelRun {
    int x, y, width, height;
};

PixelRun runOf(const AxisLine& line, Heading heading, int dots)
{
    const int alongLength = dots * kPeriodUnits;
    if (isHorizontal(heading)) {
        const int left = heading == kRight ? line.fromX : line.fromX + 1 - alongLength;
        return {left, line.fromY, alongLength, 1};
    }
    const int top = heading == kDown ? line.fromY : line.fromY + 1 - alongLength;
    return {line.fromX, top, 1, alongLength};
}

// Whether the stamps land on whole device pixels as the strokes would: one
// device pixel per unit, shifted by whole pixels only.
bool mapsUnitsToWholePixels(cairo_t* cairo)
{
    double scaleX = 0;
    double scaleY = 0;
    cairo_surface_get_device_scale(cairo_get_group_target(cairo), &scaleX, &scaleY);
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    return scaleX == 1 && scaleY == 1 && matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 &&
           matrix.yx == 0 && matrix.x0 == static_cast<int>(matrix.x0) &&
           matrix.y0 == static_cast<int>(matrix.y0);
}

}  // namespace

// One period of each heading's dots, stroked with the drawing's own pen on
// a transparent surface made like the target, so the target's own
// rasteriser gives the dot's coverage.
class DottedLineDrawer::DotPictures {
public:
    ~DotPictures()
    {
        for (cairo_surface_t* surface : surfaces_) {
            if (surface != nullptr)
                cairo_surface_destroy(surface);
        }
    }

    cairo_surface_t* get(wxGraphicsContext& context, const wxPen& pen, cairo_t* target,
                         Heading heading)
    {
        cairo_surface_t*& surface = surfaces_[heading];
        if (surface == nullptr)
            surface = make(context, pen, target, heading);
        return surface;
    }

private:
    static cairo_surface_t* make(wxGraphicsContext& context, const wxPen& pen, cairo_t* target,
                                 Heading heading)
    {
        const bool horizontal = isHorizontal(heading);
        cairo_surface_t* surface = cairo_surface_create_similar(
            cairo_get_group_target(target), CAIRO_CONTENT_COLOR_ALPHA,
            horizontal ? kPeriodUnits : 1, horizontal ? 1 : kPeriodUnits);
        cairo_t* stampCairo = cairo_create(surface);
        {
            const std::unique_ptr<wxGraphicsContext> stamp(
                context.GetRenderer()->CreateContextFromNativeContext(stampCairo));
            stamp->SetAntialiasMode(context.GetAntialiasMode());
            stamp->EnableOffset(context.OffsetEnabled());
            stamp->SetPen(pen);
            const int start = -periodStartOffset(heading);
            const int end = heading == kRight || heading == kDown ? start + kStampStrokeUnits
                                                                  : start - kStampStrokeUnits;
            if (horizontal)
                stamp->StrokeLine(start, 0, end, 0);
            else
                stamp->StrokeLine(0, start, 0, end);
        }
        cairo_destroy(stampCairo);
        return surface;
    }

    std::array<cairo_surface_t*, kHeadingCount> surfaces_{};
};

DottedLineDrawer::DottedLineDrawer(wxDC& dc) : dc_(dc) {}

DottedLineDrawer::~DottedLineDrawer() = default;

void DottedLineDrawer::draw(const std::vector<AxisLine>& lines)
{
    wxGraphicsContext* const context = dc_.GetGraphicsContext();
    if (context == nullptr || context->GetCompositionMode() != wxCOMPOSITION_OVER) {
        drawSeparateLines(dc_, lines);
        return;
    }
    cairo_t* const cairo = static_cast<cairo_t*>(context->GetNativeContext());
    if (!mapsUnitsToWholePixels(cairo)) {
        drawSeparateLines(dc_, lines);
        return;
    }
    // The stamps are the pen's: a new pen starts them afresh.
    if (dots_ == nullptr || pen_ != dc_.GetPen()) {
        dots_ = std::make_unique<DotPictures>();
        pen_ = dc_.GetPen();
    }

    // Runs that share a heading and a phase along it go out in one fill.
    std::map<std::pair<int, int>, std::vector<PixelRun>> runsByPicture;
    std::vector<AxisLine> rests;
    rests.reserve(lines.size());
    for (const AxisLine& line : lines) {
        const DottedLineSplit split = splitOffWholeDots(line);
        if (split.rest)
            rests.push_back(*split.rest);
        if (split.wholeDots == 0)
            continue;
        const Heading heading = headingOf(line);
        const int along = isHorizontal(heading) ? line.fromX : line.fromY;
        const int phase =
            ((along + periodStartOffset(heading)) % kPeriodUnits + kPeriodUnits) % kPeriodUnits;
        runsByPicture[{heading, phase}].push_back(runOf(line, heading, split.wholeDots));
        dc_.CalcBoundingBox(line.fromX, line.fromY);
        dc_.CalcBoundingBox(line.toX, line.toY);
    }

    for (const auto& [picture, runs] : runsByPicture) {
        const auto heading = static_cast<Heading>(picture.first);
        const int phase = picture.second;
        cairo_save(cairo);
        cairo_new_path(cairo);
        for (const PixelRun& run : runs)
            cairo_rectangle(cairo, run.x, run.y, run.width, run.height);
        cairo_set_source_surface(cairo, dots_->get(*context, pen_, cairo, heading),
                                 isHorizontal(heading) ? phase : 0,
                                 isHorizontal(heading) ? 0 : phase);
        cairo_pattern_t* const pattern = cairo_get_source(cairo);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_fill(cairo);
        cairo_restore(cairo);
    }
    drawSeparateLines(dc_, rests);
}
