#include "picture_offer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two formats that count how often each is made.
struct CountingPicture {
    int svgMade = 0;
    int pngMade = 0;
    PictureOffer picture{{{"image/svg+xml",
                           [this] {
                               ++svgMade;
                               return std::string("<svg/>");
                           }},
                          {"image/png", [this] {
                               ++pngMade;
                               return std::string("\x89PNG");
                           }}}};
};

// Nothing is made before a paste asks, and every paste gets bytes made for
// it: the picture keeps none of them.
TEST(PictureOffer, MakesNothingUntilAskedAndEachRequestAfresh)
{
    CountingPicture counted;
    EXPECT_EQ(counted.picture.formatCount(), 2u);
    EXPECT_EQ(counted.picture.mimeType(1), "image/png");
    EXPECT_EQ(counted.svgMade + counted.pngMade, 0);

    EXPECT_EQ(counted.picture.bytes(1), "\x89PNG");
    EXPECT_EQ(counted.picture.bytes(1), "\x89PNG");
    EXPECT_EQ(counted.pngMade, 2);
    EXPECT_EQ(counted.svgMade, 0);

    EXPECT_EQ(counted.picture.bytes(0), "<svg/>");
    EXPECT_EQ(counted.svgMade, 1);
}

}  // namespace
