// The program's own SVG writer against the toolkit's SVG device, element
// for element: every text in its place, colour and font, every line,
// point, polyline and rectangle where the toolkit puts it, in the same
// order. Colours, dashes and outlines as the screen draws them are held to
// the PNG by rasterising the SVG (tests/cli/pictures.sh).

#include "model_constants.h"
#include "page_rendering.h"
#include "parameter_corners.h"
#include "picture_bytes.h"
#include "picture_format.h"
#include "scripted_random_source.h"
#include "svg_picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// A path as both pictures can say it. The toolkit's device writes a point
// and a line of no length alike, as a path from a place to itself; the
// writer writes a line of no length so, and a point as a line to the next
// pixel down and right, as the screen draws a point. Both are "a dot at".
std::string pathKey(const SvgPath& path)
{
    const std::vector<SvgPoint>& points = path.points;
    if (points.size() == 2 && (points[1].x - points[0].x) == (points[1].y - points[0].y) &&
        (points[1].x - points[0].x == 0 || points[1].x - points[0].x == 1))
        return path.stroke + " a dot at " + std::to_string(points[0].x) + ',' +
               std::to_string(points[0].y);
    std::string key = path.stroke;
    for (const SvgPoint& point : points)
        key += ' ' + std::to_string(point.x) + ',' + std::to_string(point.y);
    return key;
}

class SvgWriter : public testing::TestWithParam<ParameterCorner> {};

TEST_P(SvgWriter, DrawsEveryElementWhereTheToolkitsSvgDeviceDoes)
{
    const ModelParameters parameters = GetParam().parameters();
    const std::string writtenFile = processTempFile("written.svg");
    const std::string toolkitFile = processTempFile("toolkit.svg");
    std::ofstream(writtenFile, std::ios::binary) << drawn(kSvgFormat, snapshotOf(parameters));
    {
        SeededRandomSource random(kPictureSeed);
        renderPageToSvg(toolkitFile, parameters, random, SvgDrawing::picture);
    }
    const SvgPicture written = readSvgPicture(writtenFile);
    const SvgPicture toolkit = readSvgPicture(toolkitFile);

    ASSERT_EQ(written.texts.size(), toolkit.texts.size());
    for (std::size_t i = 0; i < toolkit.texts.size(); ++i) {
        const SvgText& ours = written.texts[i];
        const SvgText& theirs = toolkit.texts[i];
        EXPECT_EQ(ours.text, theirs.text) << i;
        EXPECT_EQ(ours.x, theirs.x) << theirs.text;
        EXPECT_EQ(ours.baselineY, theirs.baselineY) << theirs.text;
        EXPECT_EQ(ours.fill, theirs.fill) << theirs.text;
        EXPECT_DOUBLE_EQ(ours.fontPoints, theirs.fontPoints) << theirs.text;
        EXPECT_EQ(ours.fontWeight, theirs.fontWeight) << theirs.text;
    }

    std::vector<std::string> ourPaths, theirPaths;
    for (const SvgPath& path : written.paths)
        ourPaths.push_back(pathKey(path));
    for (const SvgPath& path : toolkit.paths)
        theirPaths.push_back(pathKey(path));
    ASSERT_EQ(ourPaths.size(), theirPaths.size());
    for (std::size_t i = 0; i < theirPaths.size(); ++i)
        EXPECT_EQ(ourPaths[i], theirPaths[i]) << "path " << i;

    // The toolkit's device writes the page's clear as a rectangle from the
    // origin; the writer lays the page's white under everything instead.
    std::vector<SvgRect> theirRects;
    for (const SvgRect& rect : toolkit.rects) {
        if (rect.x != 0 || rect.y != 0)
            theirRects.push_back(rect);
    }
    ASSERT_EQ(written.rects.size(), theirRects.size());
    for (std::size_t i = 0; i < theirRects.size(); ++i) {
        const SvgRect& ours = written.rects[i];
        const SvgRect& theirs = theirRects[i];
        EXPECT_EQ(std::vector<int>({ours.x, ours.y, ours.width, ours.height}),
                  std::vector<int>({theirs.x, theirs.y, theirs.width, theirs.height}));
        EXPECT_EQ(ours.stroke, theirs.stroke);
        EXPECT_EQ(ours.fill, theirs.fill);
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, SvgWriter,
    testing::Values(ParameterCorner{false, false, false, 0, 1},
                    ParameterCorner{false, false, false, 0, model::kPassCountDynamic},
                    boundCombination(7, 1, model::kPassCountDynamic), boundCombination(6, 0, 1)));

}  // namespace
