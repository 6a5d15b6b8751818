// The SVG picture with its trace polylines written apart holds the very
// bytes of the toolkit's own SVG drawing, in every kind of state.

#include "model_constants.h"
#include "page_rendering.h"
#include "scripted_random_source.h"
#include "parameter_corners.h"
#include "svg_trace_tails.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr unsigned kSeed = 77;
std::string readFile(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

class SvgTraceTailsPicture : public testing::TestWithParam<ParameterCorner> {};

// Draws the same page twice from equal seeds, once whole and once with the tails collected apart,
// then splices the tails back and compares the two byte for byte.
TEST_P(SvgTraceTailsPicture, HoldsTheBytesOfTheToolkitsDrawing)
{
    const ModelParameters parameters = GetParam().parameters();
    const std::string plainFile = processTempFile("svg_trace_tails_plain.svg");
    const std::string splicedFile = processTempFile("svg_trace_tails_spliced.svg");

    SeededRandomSource plainRandom(kSeed);
    renderPageToSvg(plainFile, parameters, plainRandom, SvgDrawing::picture);
    SeededRandomSource splicedRandom(kSeed);
    SvgTraceTails tails;
    renderPageToSvg(splicedFile, parameters, splicedRandom, SvgDrawing::picture, &tails);
    // Leaving vertices out of the file must not skip random draws, or whatever is drawn next from
    // the source would show other noise.
    EXPECT_EQ(plainRandom.drawCount(), splicedRandom.drawCount());

    const std::string plain = readFile(plainFile);
    std::string spliced = readFile(splicedFile);
    // readFile gives an empty string for a file it cannot open, so this keeps two missing pictures
    // from passing as equal.
    ASSERT_GT(plain.size(), 10000u);
    EXPECT_LT(spliced.size(), plain.size());  // the tails really were left out
    ASSERT_TRUE(tails.spliceInto(spliced));
    // Compared inside EXPECT_TRUE so that a failure does not print both pictures in full.
    EXPECT_TRUE(spliced == plain) << "the spliced picture differs from the toolkit's";
    std::remove(plainFile.c_str());
    std::remove(splicedFile.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    States, SvgTraceTailsPicture,
    testing::Values(ParameterCorner{false, false, false, 0, 1},
                    ParameterCorner{false, false, false, 0, model::kPassCountDynamic},
                    ParameterCorner{false, false, false, 1, 1},
                    boundCombination(0, 0, model::kPassCountDynamic),
                    boundCombination(7, 1, model::kPassCountDynamic), boundCombination(5, 1, 1)));

// One tail is offered to pictures with no, one and two fitting polylines; only the single match is
// accepted.
TEST(SvgTraceTails, RefusesAPictureWithoutOnePolylinePerTail)
{
    SvgTraceTails tails;
    tails.startPolyline();
    tails.addVertex(3, -4);
    // A path alone is not enough: this one ends in a shape-rendering attribute instead of the
    // fill:none style, so it does not count as a polyline and the text stays unchanged.
    std::string none = "<path d=\"M1 2 L3 4\" shape-rendering=\"auto\" />";
    EXPECT_FALSE(tails.spliceInto(none));
    EXPECT_EQ(none, "<path d=\"M1 2 L3 4\" shape-rendering=\"auto\" />");

    std::string one = "<path d=\"M1 2 L3 4\" style=\"fill:none\" />";
    ASSERT_TRUE(tails.spliceInto(one));
    // The tail's vertex (3, -4) goes in as " L3 -4" just before the quote that closes the path
    // data.
    EXPECT_EQ(one, "<path d=\"M1 2 L3 4 L3 -4\" style=\"fill:none\" />");

    std::string two = one + one;
    EXPECT_FALSE(tails.spliceInto(two));
}

}  // namespace
