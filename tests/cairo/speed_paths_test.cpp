// The speed paths give the plain drawing's pixels: the whole page, behind
// the rule of what is seen as every drawing takes it, on an image surface
// scrolled and clipped as the screen's paints are, every pixel compared.

#include "cairo_page_painter.h"
#include "plain_cairo_painter.h"
#include "scripted_random_source.h"
#include "screen_states.h"
#include "seen_draws.h"
#include "spectrum_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>

namespace {

constexpr int kWidthPixels = 1000;
constexpr int kHeightPixels = 700;
constexpr unsigned kSeed = 1302;

using MakePainter =
    std::function<std::unique_ptr<PagePainter>(cairo_t*, CairoTarget, PangoPageText&)>;

// The page as the screen draws it: white where the paint may draw, the
// view scrolled, the drawing behind SeenDraws.
cairo_surface_t* drawPage(const ScreenState& state, const MakePainter& makePainter,
                          RandomSource& random)
{
    cairo_surface_t* const surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidthPixels, kHeightPixels);
    cairo_t* const cairo = cairo_create(surface);
    if (state.clipped()) {
        cairo_rectangle(cairo, state.clipX, state.clipY, state.clipWidth, state.clipHeight);
        cairo_clip(cairo);
    }
    cairo_translate(cairo, -state.scrollX, -state.scrollY);
    clearPage(cairo);
    PangoPageText texts;
    {
        SeenDraws painter(makePainter(cairo, CairoTarget::raster, texts));
        drawSpectrumPage(painter, state.corner.parameters(), random);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    return surface;
}

int differingPixels(cairo_surface_t* a, cairo_surface_t* b)
{
    const int stride = cairo_image_surface_get_stride(a);
    int differing = 0;
    for (int y = 0; y < kHeightPixels; ++y) {
        const unsigned char* rowA = cairo_image_surface_get_data(a) + y * stride;
        const unsigned char* rowB = cairo_image_surface_get_data(b) + y * stride;
        for (int x = 0; x < kWidthPixels; ++x)
            differing += std::memcmp(rowA + 4 * x, rowB + 4 * x, 3) != 0;
    }
    return differing;
}

// Pixels of the paint's area that are not the page's white.
int drawnPixels(cairo_surface_t* surface, const ScreenState& state)
{
    const int stride = cairo_image_surface_get_stride(surface);
    const int left = state.clipped() ? state.clipX : 0;
    const int top = state.clipped() ? state.clipY : 0;
    const int right = state.clipped() ? state.clipX + state.clipWidth : kWidthPixels;
    const int bottom = state.clipped() ? state.clipY + state.clipHeight : kHeightPixels;
    int drawn = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, cairo_image_surface_get_data(surface) + y * stride + 4 * x, 4);
            drawn += (pixel & 0xffffff) != 0xffffff;
        }
    }
    return drawn;
}

class SpeedPaths : public testing::TestWithParam<ScreenState> {};

TEST_P(SpeedPaths, GiveThePixelsOfThePlainDrawing)
{
    const ScreenState& state = GetParam();
    {
        // The painter the program takes is really another than the plain one.
        cairo_surface_t* const scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        cairo_t* const cairo = cairo_create(scratch);
        PangoPageText texts;
        const std::unique_ptr<PagePainter> painter =
            makeCairoPagePainter(cairo, CairoTarget::raster, texts);
        EXPECT_NE(typeid(*painter), typeid(PlainCairoPainter));
        cairo_destroy(cairo);
        cairo_surface_destroy(scratch);
    }
    SeededRandomSource plainRandom(kSeed);
    SeededRandomSource speedRandom(kSeed);
    cairo_surface_t* const plain = drawPage(state, makePlainCairoPagePainter, plainRandom);
    cairo_surface_t* const speed = drawPage(state, makeCairoPagePainter, speedRandom);
    EXPECT_EQ(plainRandom.drawCount(), speedRandom.drawCount());
    EXPECT_EQ(differingPixels(plain, speed), 0);
    // Something of the page is there to compare: lines, dots and texts.
    EXPECT_GT(drawnPixels(speed, state), state.clipped() ? 100 : 10000);
    cairo_surface_destroy(plain);
    cairo_surface_destroy(speed);
}

// A small fixture with what a page may not hold: a block of lines in two
// styles with a text among them, and dashed lines of every heading whose
// ends cut a period, out of a block.
void drawFixture(PagePainter& painter)
{
    DrawStyle red;
    red.lineColour = PageColour::red;
    DrawStyle dotted;
    dotted.lineColour = PageColour::blue;
    dotted.lineStyle = LineStyle::dotted;
    DrawStyle dotDashed;
    dotDashed.lineStyle = LineStyle::dotDashed;
    DrawStyle shortDashed;
    shortDashed.lineColour = PageColour::lightGrey;
    shortDashed.lineStyle = LineStyle::shortDashed;
    painter.beginBlock();
    painter.line({5, 5, 90, 5}, red);
    painter.line({5, 9, 90, 9}, dotted);
    painter.text("-50 Pe", 10, 12, red);
    painter.line({95, 5, 95, 60}, red);
    painter.line({99, 60, 99, 3}, dotted);
    painter.endBlock();
    painter.line({90, 40, 7, 40}, dotDashed);
    painter.line({80, 70, 80, 31}, shortDashed);
    painter.line({10, 31, 10, 74}, dotDashed);
    painter.line({12, 50, 69, 50}, shortDashed);
}

TEST(SpeedPaths, GiveThePixelsOfThePlainDrawingInEveryHeadingAndStyle)
{
    cairo_surface_t* surfaces[2];
    const MakePainter makers[2] = {makePlainCairoPagePainter, makeCairoPagePainter};
    for (int i = 0; i < 2; ++i) {
        surfaces[i] = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidthPixels, kHeightPixels);
        cairo_t* const cairo = cairo_create(surfaces[i]);
        clearPage(cairo);
        PangoPageText texts;
        drawFixture(*makers[i](cairo, CairoTarget::raster, texts));
        cairo_destroy(cairo);
        cairo_surface_flush(surfaces[i]);
    }
    EXPECT_EQ(differingPixels(surfaces[0], surfaces[1]), 0);
    EXPECT_GT(drawnPixels(surfaces[1], ScreenState{"fixture", {}}), 400);
    cairo_surface_destroy(surfaces[0]);
    cairo_surface_destroy(surfaces[1]);
}

INSTANTIATE_TEST_SUITE_P(States, SpeedPaths, testing::ValuesIn(screenStates()),
                         screenStateTestName);

}  // namespace
