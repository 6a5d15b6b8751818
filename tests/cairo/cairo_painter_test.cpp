// The page's cairo painter as a caller sees it, with cairo alone: the
// context comes back as it was, the page's white covers the clip and no
// more, one-unit lines are shifted by the toolkit's rule, and a vector
// picture's polylines come merged while a raster's keep every vertex.

#include "cairo_page_painter.h"
#include "page_pen.h"

#include <cairo-svg.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using MakePainter = std::unique_ptr<PagePainter> (*)(cairo_t*, CairoTarget, PangoPageText&);

// One draw of every kind, in styles that set every part of the state.
void drawOneOfEach(PagePainter& painter)
{
    DrawStyle dotted;
    dotted.lineColour = PageColour::blue;
    dotted.lineStyle = LineStyle::dotted;
    DrawStyle framed;
    framed.filledWhite = true;
    framed.font = PageFont::title;
    framed.textColour = PageColour::red;
    painter.beginBlock();
    painter.line({1, 2, 40, 2}, dotted);
    painter.text("Pe(B) = -51.11 dBm", 3, 5, framed);
    painter.endBlock();
    painter.rectangle({2, 2, 20, 10}, framed);
    painter.points({{4, 4}}, framed);
    painter.polyline({{1, 1}, {5, 9}, {5, 2}, {9, 3}}, dotted);
    painter.textSize("9 dB", PageFont::text);
}

TEST(CairoPainter, LeavesTheContextAsItFoundIt)
{
    for (const MakePainter make : {makePlainCairoPagePainter, makeCairoPagePainter}) {
        for (const CairoTarget target : {CairoTarget::raster, CairoTarget::vector}) {
            cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 50, 30);
            cairo_t* const cairo = cairo_create(surface);
            cairo_translate(cairo, 3, 4);
            cairo_set_source_rgb(cairo, 0.25, 0.5, 0.75);
            cairo_set_line_width(cairo, 7);
            cairo_set_operator(cairo, CAIRO_OPERATOR_ADD);
            cairo_font_options_t* const before = cairo_font_options_create();
            cairo_get_font_options(cairo, before);
            {
                PangoPageText texts;
                const std::unique_ptr<PagePainter> painter = make(cairo, target, texts);
                drawOneOfEach(*painter);
            }
            cairo_matrix_t matrix;
            cairo_get_matrix(cairo, &matrix);
            EXPECT_EQ(matrix.x0, 3);
            EXPECT_EQ(matrix.y0, 4);
            EXPECT_EQ(matrix.xx, 1);
            double red = 0, green = 0, blue = 0, alpha = 0;
            cairo_pattern_get_rgba(cairo_get_source(cairo), &red, &green, &blue, &alpha);
            EXPECT_EQ(red, 0.25);
            EXPECT_EQ(green, 0.5);
            EXPECT_EQ(blue, 0.75);
            EXPECT_EQ(cairo_get_line_width(cairo), 7);
            EXPECT_EQ(cairo_get_line_cap(cairo), CAIRO_LINE_CAP_BUTT);
            EXPECT_EQ(cairo_get_dash_count(cairo), 0);
            EXPECT_EQ(cairo_get_operator(cairo), CAIRO_OPERATOR_ADD);
            cairo_font_options_t* const after = cairo_font_options_create();
            cairo_get_font_options(cairo, after);
            EXPECT_TRUE(cairo_font_options_equal(before, after));
            EXPECT_EQ(cairo_status(cairo), CAIRO_STATUS_SUCCESS);
            cairo_font_options_destroy(after);
            cairo_font_options_destroy(before);
            cairo_destroy(cairo);
            cairo_surface_destroy(surface);
        }
    }
}

std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y)
{
    std::uint32_t pixel;
    std::memcpy(&pixel,
                cairo_image_surface_get_data(surface) +
                    y * cairo_image_surface_get_stride(surface) + 4 * x,
                sizeof pixel);
    return pixel & 0xffffff;
}

// The white goes over what was there, within the clip alone.
TEST(ClearPage, CoversTheClipAndNothingElse)
{
    constexpr std::uint32_t kWhite = 0xffffff;
    constexpr std::uint32_t kRed = 0xff0000;
    const struct {
        const char* name;
        bool clipped;
    } cases[] = {{"no clip", false}, {"clipped, scrolled", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 12, 10);
        cairo_t* const cairo = cairo_create(surface);
        cairo_set_source_rgb(cairo, 1, 0, 0);
        cairo_paint(cairo);
        cairo_set_operator(cairo, CAIRO_OPERATOR_ADD);
        cairo_translate(cairo, -3, -1);
        if (c.clipped) {
            // Device pixels 4 to 8 across, 2 to 5 down.
            cairo_rectangle(cairo, 7, 3, 5, 4);
            cairo_clip(cairo);
        }
        clearPage(cairo);
        cairo_surface_flush(surface);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool inside = !c.clipped || (x >= 4 && x < 9 && y >= 2 && y < 6);
                EXPECT_EQ(pixelAt(surface, x, y), inside ? kWhite : kRed) << x << "," << y;
            }
        }
        EXPECT_EQ(cairo_get_operator(cairo), CAIRO_OPERATOR_ADD);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }
}

// The toolkit shifts a one-unit line by half a unit where a unit is an odd
// whole number of device pixels as it reckons them: its content scale (the
// device pixels of a unit) carried through the context's scale once more.
TEST(PenOffset, HalfAPixelWhereAUnitIsAnOddNumberOfThem)
{
    const struct {
        const char* name;
        double scale;        // the context's
        double deviceScale;  // the surface's
        double offset;
    } cases[] = {
        {"a pixel a unit", 1, 1, 0.5},
        {"a bitmap at twice the scale", 2, 1, 0},
        {"a window at twice the scale", 1, 2, 0},
        {"a window at three times the scale", 1, 3, 0.5 / 3},
        {"a bitmap at three times the scale", 3, 1, 0.5 / 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
        cairo_surface_set_device_scale(surface, c.deviceScale, c.deviceScale);
        cairo_t* const cairo = cairo_create(surface);
        cairo_scale(cairo, c.scale, c.scale);
        EXPECT_DOUBLE_EQ(penOffset(cairo, contentScaleOf(cairo)), c.offset);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }
}

cairo_status_t appendTo(void* svg, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(svg)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// What one polyline leaves in an SVG picture: its path data.
std::string strokedPath(CairoTarget target, MakePainter make,
                        const std::vector<PagePoint>& vertices)
{
    std::string svg;
    cairo_surface_t* const surface = cairo_svg_surface_create_for_stream(appendTo, &svg, 100, 100);
    cairo_t* const cairo = cairo_create(surface);
    {
        PangoPageText texts;
        make(cairo, target, texts)->polyline(vertices, DrawStyle{});
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    const std::size_t start = svg.find(" d=\"");
    return start == std::string::npos ? ""
                                      : svg.substr(start + 4, svg.find('"', start + 4) - start - 4);
}

int vertexCount(const std::string& path)
{
    int count = 0;
    for (const char c : path)
        count += c == 'M' || c == 'L';
    return count;
}

TEST(CairoPainter, AVectorPictureTakesThePolylineMerged)
{
    // A column's run of seven vertices between two others: first, lowest,
    // highest and last stay.
    const std::vector<PagePoint> vertices = {{10, 50}, {20, 40}, {20, 60}, {20, 45}, {20, 70},
                                             {20, 30}, {20, 55}, {20, 52}, {30, 50}};
    for (const MakePainter make : {makePlainCairoPagePainter, makeCairoPagePainter}) {
        const std::string vector = strokedPath(CairoTarget::vector, make, vertices);
        const std::string raster = strokedPath(CairoTarget::raster, make, vertices);
        EXPECT_EQ(vertexCount(vector), 6) << vector;
        EXPECT_EQ(vertexCount(raster), 9) << raster;
    }
}

// A one-unit line on a raster covers its column of pixels whole; on a
// vector picture it stays on its coordinate, between two columns.
TEST(CairoPainter, ARastersLineCoversItsPixelsAVectorsStaysOnItsCoordinate)
{
    // Half of a pixel's white left on either side of the edge.
    const std::uint32_t grey = 0x7f7f7f;
    const struct {
        CairoTarget target;
        std::uint32_t left, middle, right;
    } cases[] = {{CairoTarget::raster, 0xffffff, 0x000000, 0xffffff},
                 {CairoTarget::vector, grey, grey, 0xffffff}};
    for (const auto& c : cases) {
        for (const MakePainter make : {makePlainCairoPagePainter, makeCairoPagePainter}) {
            cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 9, 9);
            cairo_t* const cairo = cairo_create(surface);
            clearPage(cairo);
            {
                PangoPageText texts;
                make(cairo, c.target, texts)->line({4, 1, 4, 7}, DrawStyle{});
            }
            cairo_surface_flush(surface);
            EXPECT_EQ(pixelAt(surface, 3, 4), c.left);
            EXPECT_EQ(pixelAt(surface, 4, 4), c.middle);
            EXPECT_EQ(pixelAt(surface, 5, 4), c.right);
            cairo_destroy(cairo);
            cairo_surface_destroy(surface);
        }
    }
}

}  // namespace
