#include "packed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Polyline text much like the copy's SVG: points on a line, heights that
// wander.
std::string polylineText(int points)
{
    std::string text = "<polyline points=\"";
    unsigned height = 400;
    for (int i = 0; i < points; ++i) {
        height = (height * 1103515245u + 12345u) % 480u;
        text += std::to_string(50 + i / 15) + "," + std::to_string(140 + height) + " ";
    }
    return text + "\"/>";
}

TEST(PackedText, GivesBackEveryByteAndKeepsTheSvgInAFractionOfItsSize)
{
    const std::string svg = polylineText(200000);
    const PackedText packed(svg);
    EXPECT_EQ(packed.unpack(), svg);
    EXPECT_EQ(packed.unpack(), svg);  // as often as it is asked for
    EXPECT_LT(packed.keptBytes() * 3, svg.size());
}

TEST(PackedText, KeepsTextThatDoesNotPackAsItIs)
{
    for (const std::string& text : {std::string(), std::string("<svg/>")}) {
        const PackedText packed(text);
        EXPECT_EQ(packed.unpack(), text);
        EXPECT_EQ(packed.keptBytes(), text.size());
    }
}

}  // namespace
