#include "svg_header.h"

#include <gtest/gtest.h>

namespace {

// The opening of a picture as the toolkit's SVG device writes it, with an
// element after the root that has its own width and height.
const std::string kUnsizedPicture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0.00cm\" height=\"0.00cm\" "
    "viewBox=\"0 0 0 0\">\n"
    "<g transform=\"translate(0 -30)\">\n"
    "  <rect x=\"0\" y=\"0\" width=\"0\" height=\"0\"/>\n"
    "</g>\n</svg>\n";

std::string rootTagOf(const std::string& svg)
{
    const std::size_t begin = svg.find("<svg ");
    return svg.substr(begin, svg.find('>', begin) - begin + 1);
}

}  // namespace

TEST(SvgExtent, RootTakesTheDrawnSizeAndItsViewBoxStartsAtTheDrawnCorner)
{
    struct Case {
        PictureExtent extent;
        const char* rootTag;
    };
    const Case cases[] = {
        {{0, 0, 852, 621},
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"852\" height=\"621\" "
         "viewBox=\"0 0 852 621\">"},
        // A scrolled page lies above and left of the device origin.
        {{-12, -300, 1000, 2400},
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"2400\" "
         "viewBox=\"-12 -300 1000 2400\">"},
    };
    for (const Case& c : cases) {
        std::string svg = kUnsizedPicture;
        ASSERT_TRUE(fitSvgToExtent(svg, c.extent));
        EXPECT_EQ(rootTagOf(svg), c.rootTag);
        EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"0\" height=\"0\"/>"), std::string::npos)
            << "elements after the root keep their own sizes";
    }
}

TEST(SvgExtent, RefusesAPictureWithoutAFullRootAndLeavesItAlone)
{
    const std::string pictures[] = {
        "",
        "<g width=\"1\" height=\"1\" viewBox=\"0 0 1 1\"/>",
        // The size attributes must belong to the root itself.
        "<svg xmlns=\"x\" width=\"1\" height=\"1\"><rect viewBox=\"0 0 1 1\"/></svg>",
        "<svg viewBox=\"0 0 1 1\" height=\"1\"></svg>",
    };
    for (const std::string& picture : pictures) {
        std::string svg = picture;
        EXPECT_FALSE(fitSvgToExtent(svg, {0, 0, 5, 5})) << picture;
        EXPECT_EQ(svg, picture);
    }
}
