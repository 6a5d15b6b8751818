// The page drawn into a bitmap: pixels where the lines should be, what an
// 85-pass page shows of its passes, and the screen's painter against the
// toolkit's own drawing, in every kind of state.

#include "known_toolkit.h"
#include "model_constants.h"
#include "page_rendering.h"
#include "scripted_random_source.h"
#include "parameter_corners.h"
#include "screen_states.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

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

class ScreenShortcut : public testing::TestWithParam<ScreenState> {};

// The screen draws through the page's cairo painter on the toolkit's own
// cairo context; the plain drawing makes one wxDC call per draw, as the
// toolkit draws it. Same draws, same pixels, so the screen's page is the
// toolkit's drawing and the PNG's alike.
TEST_P(ScreenShortcut, GivesThePixelsOfThePlainDrawing)
{
    if (!kToolkitInsidesKnown)
        GTEST_SKIP() << "toolkit " << wxVERSION_NUM_DOT_STRING
                     << " is not one whose cairo drawing the page's painter was read against";
    const ScreenState& state = GetParam();
    const ModelParameters parameters = state.corner.parameters();
    const wxPoint scroll(state.scrollX, state.scrollY);
    const wxRect clip = state.clipped()
                            ? wxRect(state.clipX, state.clipY, state.clipWidth, state.clipHeight)
                            : wxRect();
    SeededRandomSource plainRandom(kSeed);
    SeededRandomSource shortcutRandom(kSeed);
    const wxImage plain =
        renderPageToImage(parameters, plainRandom, scroll, PagePaths::plain, clip);
    const wxImage shortcut =
        renderPageToImage(parameters, shortcutRandom, scroll, PagePaths::chosen, clip);
    EXPECT_EQ(plainRandom.drawCount(), shortcutRandom.drawCount());

    ASSERT_EQ(plain.GetWidth(), shortcut.GetWidth());
    ASSERT_EQ(plain.GetHeight(), shortcut.GetHeight());
    const std::size_t bytes = static_cast<std::size_t>(plain.GetWidth()) * plain.GetHeight() * 3;
    int differing = 0;
    for (std::size_t i = 0; i < bytes; i += 3)
        differing += std::memcmp(plain.GetData() + i, shortcut.GetData() + i, 3) != 0;
    EXPECT_EQ(differing, 0);

    // The trace is there at all: black pixels inside the frame.
    int tracePixels = 0;
    for (int y = 141 - scroll.y; y < 620 - scroll.y; ++y) {
        for (int x = 51 - scroll.x; x < 850 - scroll.x; ++x)
            tracePixels += isBlack(pixel(shortcut, x, y));
    }
    EXPECT_GT(tracePixels, state.clipped() ? 50 : 1000);
}

INSTANTIATE_TEST_SUITE_P(States, ScreenShortcut, testing::ValuesIn(screenStates()),
                         screenStateTestName);

bool insideFrame(int x, int y)
{
    return x >= 50 && x <= 850 && y >= 140 && y <= 620;
}

// The outline's round joins leave a sliver of each corner pixel uncovered,
// where what an earlier pass drew there shows by a level or two.
bool frameCorner(int x, int y)
{
    return (x == 50 || x == 850) && (y == 140 || y == 620);
}
constexpr int kCornerSliverLevels = 6;

// Where an earlier pass's marker may reach out of the frame: its number
// stands 20 units above and 2 right of it, its tick 6 units either way.
bool nearMarkerReach(int x, int y)
{
    return (y >= 110 && y < 140) || (x > 850 && x <= 870) || (y > 620 && y <= 627);
}

// An 85-pass page shows its last pass inside the frame, as every wxDC call
// of every pass would leave it, and outside the frame what a one-pass page
// of the same draws shows: every label drawn once keeps its weight, where
// drawn over itself in every pass it turns bold.
TEST(WhatIsSeen, TheLastPassInsideTheFrameAndOnePassesWeightOutside)
{
    const struct {
        const char* name;
        ParameterCorner corner;
    } states[] = {
        {"all bounds low", ParameterCorner{false, false, false, 0, 1}},
        {"amplitude high, auto scale", boundCombination(1, 1, 1)},
        {"noise high, bandwidth high", boundCombination(6, 0, 1)},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        const ModelParameters onePass = state.corner.parameters();
        ModelParameters dynamic = onePass;
        dynamic.passCount = model::kPassCountDynamic;
        SeededRandomSource seenRandom(kSeed), everyCallRandom(kSeed), onePassRandom(kSeed);
        const wxImage seen = renderPageToImage(dynamic, seenRandom);
        const wxImage everyCall =
            renderPageToImage(dynamic, everyCallRandom, wxPoint(0, 0), PagePaths::everyCall);
        const wxImage single = renderPageToImage(onePass, onePassRandom);
        EXPECT_EQ(seenRandom.drawCount(), everyCallRandom.drawCount());

        int insideDiffering = 0, outsideDiffering = 0, outsideBolder = 0;
        for (int y = 0; y < seen.GetHeight(); ++y) {
            for (int x = 0; x < seen.GetWidth(); ++x) {
                const Rgb shown = pixel(seen, x, y);
                const auto same = [&shown](Rgb other) {
                    return shown.red == other.red && shown.green == other.green &&
                           shown.blue == other.blue;
                };
                if (frameCorner(x, y)) {
                    const Rgb earlier = pixel(everyCall, x, y);
                    EXPECT_LE(std::abs(shown.red - earlier.red) +
                                  std::abs(shown.green - earlier.green) +
                                  std::abs(shown.blue - earlier.blue),
                              kCornerSliverLevels)
                        << x << "," << y;
                } else if (insideFrame(x, y)) {
                    insideDiffering += !same(pixel(everyCall, x, y));
                } else {
                    outsideDiffering += !same(pixel(single, x, y)) && !nearMarkerReach(x, y);
                    outsideBolder += !same(pixel(everyCall, x, y));
                }
            }
        }
        EXPECT_EQ(insideDiffering, 0);
        EXPECT_EQ(outsideDiffering, 0);
        // What the rule spares: labels drawn 85 times over themselves.
        EXPECT_GT(outsideBolder, 1000);
    }
}

TEST(SpectrumPageBitmap, OnePixelLinesCoverOneRowOrColumn)
{
    const ModelParameters parameters;
    SeededRandomSource random(kSeed);
    const wxImage image = renderPageToImage(parameters, random);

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
