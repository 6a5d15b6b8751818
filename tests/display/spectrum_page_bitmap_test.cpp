// The page drawn into a bitmap: pixels where the lines should be, and the
// screen's shortcut of stroking only the last pass's trace.

#include "page_rendering.h"
#include "scripted_random_source.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr unsigned kSeed = 1302;

struct Rgb {
    int red, green, blue;
};

Rgb pixel(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

bool isWhite(Rgb c)
{
    return c.red == 255 && c.green == 255 && c.blue == 255;
}
bool isBlack(Rgb c)
{
    return c.red == 0 && c.green == 0 && c.blue == 0;
}
bool isRed(Rgb c)
{
    return c.red == 255 && c.green == 0 && c.blue == 0;
}
bool isBlue(Rgb c)
{
    return c.red == 0 && c.green == 0 && c.blue == 255;
}
bool isGrey(Rgb c)
{
    return c.red == c.green && c.green == c.blue && c.red < 255;
}

TEST(SpectrumPageBitmap, LastPassOnlyGivesTheSamePixelsAsStrokingEveryPass)
{
    ModelParameters parameters;
    parameters.passCount = 85;
    SeededRandomSource everyPassRandom(kSeed);
    SeededRandomSource lastPassRandom(kSeed);
    const wxImage everyPass =
        renderPageToImage(parameters, everyPassRandom, TraceStroking::everyPass);
    const wxImage lastPass =
        renderPageToImage(parameters, lastPassRandom, TraceStroking::lastPassOnly);
    EXPECT_EQ(everyPassRandom.drawCount(), lastPassRandom.drawCount());

    ASSERT_EQ(everyPass.GetWidth(), lastPass.GetWidth());
    ASSERT_EQ(everyPass.GetHeight(), lastPass.GetHeight());
    int differing = 0;
    for (int y = 0; y < everyPass.GetHeight(); ++y) {
        for (int x = 0; x < everyPass.GetWidth(); ++x) {
            const Rgb a = pixel(everyPass, x, y);
            const Rgb b = pixel(lastPass, x, y);
            differing += a.red != b.red || a.green != b.green || a.blue != b.blue;
        }
    }
    EXPECT_EQ(differing, 0);

    // The trace is there at all: black pixels inside the frame.
    int tracePixels = 0;
    for (int y = 141; y < 620; ++y) {
        for (int x = 51; x < 850; ++x)
            tracePixels += isBlack(pixel(lastPass, x, y));
    }
    EXPECT_GT(tracePixels, 1000);
}

TEST(SpectrumPageBitmap, OnePixelLinesCoverOneRowOrColumn)
{
    const ModelParameters parameters;
    SeededRandomSource random(kSeed);
    const wxImage image = renderPageToImage(parameters, random, TraceStroking::lastPassOnly);

    // Frame edges between two grid lines: solid black on the right, black
    // under the dotted first frequency tick on the left.
    for (int y = 150; y <= 170; ++y) {
        SCOPED_TRACE(y);
        const Rgb leftEdge = pixel(image, 50, y);
        EXPECT_TRUE(isBlack(leftEdge) || isGrey(leftEdge));
        EXPECT_TRUE(isWhite(pixel(image, 49, y)));
        EXPECT_TRUE(isWhite(pixel(image, 51, y)));
        EXPECT_TRUE(isBlack(pixel(image, 850, y)));
        EXPECT_TRUE(isWhite(pixel(image, 849, y)));
        EXPECT_TRUE(isWhite(pixel(image, 851, y)));
    }

    // A dotted grey grid line (-55 dBm) and the dashed blue Pe line (over
    // the -50 dBm grid line), each on its own row.
    const struct {
        int y;
        bool (*colour)(Rgb);
    } rows[] = {{260, isGrey}, {220, isBlue}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.y);
        int onLine = 0;
        for (int x = 182; x <= 245; ++x) {  // between two frequency ticks
            onLine += row.colour(pixel(image, x, row.y));
            EXPECT_TRUE(isWhite(pixel(image, x, row.y - 1))) << x;
            EXPECT_TRUE(isWhite(pixel(image, x, row.y + 1))) << x;
        }
        EXPECT_GT(onLine, 20);
    }

    // The dashed red marker 2 line, in column 574 alone.
    int red = 0;
    for (int y = 300; y <= 400; ++y) {
        red += isRed(pixel(image, 574, y));
        for (int x : {573, 575}) {
            const Rgb c = pixel(image, x, y);
            EXPECT_FALSE(c.red > c.green + 20) << x << "," << y;
        }
    }
    EXPECT_GT(red, 40);
}

}  // namespace
