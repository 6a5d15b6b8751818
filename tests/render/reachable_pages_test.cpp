// Every corner of the reachable parameters, also far past each bound, draws
// a page with sound figures: no text reads "nan" or "inf", and every line,
// rectangle and text lands at a finite place near the page.

#include "model_constants.h"
#include "page_rendering.h"
#include "parameter_corners.h"
#include "scripted_random_source.h"
#include "svg_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Far more than any level line or label can sit off the page; a level
// mapped from an infinite or absurd figure lands beyond it.
constexpr int kSaneCoordinateLimitUnits = 100000;
constexpr unsigned kSeed = 5;

std::vector<ParameterCorner> allCorners()
{
    std::vector<ParameterCorner> corners;
    for (int mask = 0; mask < kBoundCombinationCount; ++mask)
        for (int autoScale : {0, 1})
            for (int passCount : {model::kPassCountStatic, model::kPassCountDynamic})
                corners.push_back(boundCombination(mask, autoScale, passCount));
    return corners;
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isSane(int coordinate)
{
    return std::abs(coordinate) < kSaneCoordinateLimitUnits;
}

class ReachablePage : public testing::TestWithParam<ParameterCorner> {};

TEST_P(ReachablePage, ShowsOnlyFiniteFiguresAtFinitePlaces)
{
    const ParameterCorner corner = GetParam();
    SCOPED_TRACE(corner.name());
    SeededRandomSource random(kSeed);
    const std::string file = processTempFile("reachable_page.svg");
    // The picture as the program makes it: what an earlier pass draws
    // inside the frame is left out, since the frame's fill hides it, so it
    // stood within the frame; everything else is here. Every pass's trace
    // heights come from the same sampler, whose range the trace sampler's
    // own tests check. A non-finite coordinate makes the picture
    // unreadable (an exception, so a failure).
    renderPageToSvg(file, corner.parameters(), random, SvgDrawing::picture);
    const SvgPicture picture = readSvgPicture(file);

    ASSERT_FALSE(picture.texts.empty());
    for (const SvgText& text : picture.texts) {
        const std::string lower = lowerCase(text.text);
        EXPECT_EQ(lower.find("nan"), std::string::npos) << '"' << text.text << '"';
        EXPECT_EQ(lower.find("inf"), std::string::npos) << '"' << text.text << '"';
        EXPECT_TRUE(isSane(text.x) && isSane(text.baselineY))
            << '"' << text.text << "\" at " << text.x << ", " << text.baselineY;
    }
    ASSERT_FALSE(picture.paths.empty());
    for (const SvgPath& path : picture.paths) {
        for (const SvgPoint& point : path.points)
            ASSERT_TRUE(isSane(point.x) && isSane(point.y))
                << path.stroke << " line through " << point.x << ", " << point.y;
    }
    for (const SvgRect& rect : picture.rects)
        EXPECT_TRUE(isSane(rect.x) && isSane(rect.y) && isSane(rect.width) && isSane(rect.height))
            << "rectangle at " << rect.x << ", " << rect.y;
}

std::string testNameOf(const testing::TestParamInfo<ParameterCorner>& info)
{
    const ParameterCorner& c = info.param;
    const auto bound = [](bool high) { return high ? "max" : "min"; };
    return std::string("A") + bound(c.amplitudeHigh) + "_No" + bound(c.noiseHigh) + "_B" +
           bound(c.bandwidthHigh) + "_auto" + std::to_string(c.autoScale) + "_passes" +
           std::to_string(c.passCount);
}

INSTANTIATE_TEST_SUITE_P(Corners, ReachablePage, testing::ValuesIn(allCorners()), testNameOf);

}  // namespace
