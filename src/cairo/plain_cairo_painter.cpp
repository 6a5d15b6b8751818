#include "plain_cairo_painter.h"

#include "page_pen.h"
#include "vertical_runs.h"

#include <pango/pangocairo.h>

namespace {

double penOffsetFor(cairo_t* cairo, CairoTarget target)
{
    // A vector picture's lines stay on their coordinates, as the toolkit's
    // context over a picture's surface leaves them.
    if (target == CairoTarget::vector)
        return 0;
    return penOffset(cairo, contentScaleOf(cairo));
}

// A stroke's path is laid out under the pen's shift, as the toolkit lays
// it; the transformation is put back as it was.
class ShiftedForPen {
public:
    ShiftedForPen(cairo_t* cairo, double offset) : cairo_(cairo)
    {
        cairo_get_matrix(cairo_, &matrix_);
        if (offset > 0)
            cairo_translate(cairo_, offset, offset);
    }
    ~ShiftedForPen() { cairo_set_matrix(cairo_, &matrix_); }
    ShiftedForPen(const ShiftedForPen&) = delete;
    ShiftedForPen& operator=(const ShiftedForPen&) = delete;

private:
    cairo_t* cairo_;
    cairo_matrix_t matrix_;
};

}  // namespace

PlainCairoPainter::PlainCairoPainter(cairo_t* cairo, CairoTarget target, PangoPageText& texts)
    : cairo_(cairo), target_(target), texts_(texts), penOffset_(penOffsetFor(cairo, target))
{
    cairo_save(cairo_);
    cairo_new_path(cairo_);
    cairo_set_operator(cairo_, CAIRO_OPERATOR_OVER);
    if (target_ == CairoTarget::raster)
        usePageTextRendering(cairo_);
}

PlainCairoPainter::~PlainCairoPainter()
{
    cairo_restore(cairo_);
}

void PlainCairoPainter::line(const AxisLine& line, const DrawStyle& style)
{
    strokeLines({line}, style);
}

void PlainCairoPainter::strokeLines(const std::vector<AxisLine>& lines, const DrawStyle& style)
{
    if (lines.empty())
        return;
    {
        const ShiftedForPen shifted(cairo_, penOffset_);
        for (const AxisLine& line : lines) {
            cairo_move_to(cairo_, line.fromX, line.fromY);
            cairo_line_to(cairo_, line.toX, line.toY);
        }
        applyPen(cairo_, style);
        cairo_stroke(cairo_);
    }
}

void PlainCairoPainter::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    if (text.empty())
        return;
    PangoLayout* const layout = layOutPageText(cairo_, texts_, text, style.font);
    showText(layout, x, y, style.textColour);
    g_object_unref(layout);
}

void PlainCairoPainter::showText(PangoLayout* layout, int x, int y, PageColour colour)
{
    setSource(cairo_, colour);
    cairo_move_to(cairo_, x, y);
    pango_cairo_show_layout(cairo_, layout);
    cairo_new_path(cairo_);
}

// The toolkit draws an outlined rectangle a unit smaller than asked, so
// that its outline covers the pixels a raster device's would; the fill
// comes first, unshifted, then the outline.
void PlainCairoPainter::rectangle(const PageRect& rect, const DrawStyle& style)
{
    if (rect.width == 0 || rect.height == 0)
        return;
    const int width = rect.width - 1;
    const int height = rect.height - 1;
    if (style.filledWhite) {
        cairo_set_source_rgba(cairo_, 1.0, 1.0, 1.0, 1.0);
        cairo_rectangle(cairo_, rect.x, rect.y, width, height);
        cairo_fill(cairo_);
    }
    const ShiftedForPen shifted(cairo_, penOffset_);
    applyPen(cairo_, style);
    cairo_rectangle(cairo_, rect.x, rect.y, width, height);
    cairo_stroke(cairo_);
}

// Each point a square of one unit in the pen's colour, as the toolkit's
// DrawPoint fills it.
void PlainCairoPainter::points(const std::vector<PagePoint>& points, const DrawStyle& style)
{
    for (const PagePoint& point : points) {
        setSource(cairo_, style.lineColour);
        cairo_rectangle(cairo_, point.x, point.y, 1, 1);
        cairo_fill(cairo_);
    }
}

void PlainCairoPainter::polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style)
{
    if (target_ == CairoTarget::vector)
        strokePolyline(mergeVerticalRuns(vertices), style);
    else
        strokePolyline(vertices, style);
}

void PlainCairoPainter::strokePolyline(const std::vector<PagePoint>& vertices,
                                       const DrawStyle& style)
{
    if (vertices.size() < 2)
        return;
    const ShiftedForPen shifted(cairo_, penOffset_);
    cairo_move_to(cairo_, vertices.front().x, vertices.front().y);
    for (std::size_t i = 1; i < vertices.size(); ++i)
        cairo_line_to(cairo_, vertices[i].x, vertices[i].y);
    applyPen(cairo_, style);
    cairo_stroke(cairo_);
}

// Measured on the target, as the toolkit measures on its device: on a
// raster with the page's text rendering.
PageSize PlainCairoPainter::textSize(const std::string& text, PageFont font)
{
    if (text.empty())
        return {};
    PangoLayout* const layout = layOutPageText(cairo_, texts_, text, font);
    const PageSize size = layoutSize(layout);
    g_object_unref(layout);
    return size;
}
