/*
 * Rasterises small SVG strings to PNG and decodes the bytes again with cairo, so that the tests
 * can check sizes and single pixels instead of encoded data. A callback feeds the PNG string to
 * cairo in the pieces it asks for, and the decoded surface answers with colours as plain numbers.
 * Most probes lie well inside a shape or the background, where smoothed edges cannot reach them;
 * the line test walks down a whole column instead.
 */
#include "svg_rasteriser.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

struct DecodedPng {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        nullptr, cairo_surface_destroy};

    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }

    // 0xRRGGBB of one pixel.
    std::uint32_t rgb(int x, int y) const
    {
        // Rows lie one stride apart, which may be more than the width times four. Neither
        // coordinate is checked, so both must lie inside the image.
        const unsigned char* row = cairo_image_surface_get_data(surface.get()) +
                                   y * cairo_image_surface_get_stride(surface.get());
        std::uint32_t pixel;
        // Copied instead of read through a cast pointer, which would break the aliasing rules. The
        // mask then drops the top byte, which holds alpha or nothing, so the result compares with
        // the constants below.
        std::memcpy(&pixel, row + 4 * x, sizeof pixel);
        return pixel & 0xFFFFFFu;
    }
};

// Holds a reference, so the string must outlive the reader; the offset counts the bytes already
// handed over.
struct PngReader {
    const std::string& png;
    std::size_t offset = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length)
{
    auto* reader = static_cast<PngReader*>(closure);
    // Cairo wants the full length or an error, never a part: at offset 96 of 100 bytes, a request
    // for 8 fails.
    if (reader->offset + length > reader->png.size())
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->png.data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

DecodedPng decode(const std::string& png)
{
    PngReader reader{png};
    DecodedPng decoded;
    // The local reader is enough, as cairo reads the whole stream before it returns. On failure it
    // gives a surface with an error status and not null, so that status is what to test.
    decoded.surface.reset(cairo_image_surface_create_from_png_stream(readPng, &reader));
    return decoded;
}

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

}  // namespace

TEST(SvgRasteriser, DrawsThePictureAtItsOwnSizeOnWhite)
{
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\" "
        "viewBox=\"0 0 30 20\"><rect x=\"0\" y=\"0\" width=\"15\" height=\"20\"/></svg>";
    const std::optional<std::string> png = rasteriseSvgToPng(svg);
    ASSERT_TRUE(png);
    // The eight bytes that begin any PNG file.
    ASSERT_EQ(png->compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);

    const DecodedPng image = decode(*png);
    ASSERT_EQ(cairo_surface_status(image.surface.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(image.width(), 30);
    EXPECT_EQ(image.height(), 20);
    // The rectangle has SVG's default black fill and covers x 0 to 15 of 30, so x 5 lies in it and
    // x 25 on the background.
    EXPECT_EQ(image.rgb(5, 10), kBlack);
    EXPECT_EQ(image.rgb(25, 10), kWhite);
}

TEST(SvgRasteriser, ViewBoxCornerBecomesTheImageCorner)
{
    // As a fitted page: what was drawn from (40, 60) on starts at pixel 0.
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" "
        "viewBox=\"40 60 20 10\"><rect x=\"40\" y=\"60\" width=\"5\" height=\"10\"/></svg>";
    const std::optional<std::string> png = rasteriseSvgToPng(svg);
    ASSERT_TRUE(png);
    const DecodedPng image = decode(*png);
    EXPECT_EQ(image.width(), 20);
    EXPECT_EQ(image.height(), 10);
    // The rectangle from 40 to 45 lands on pixels 0 to 4. Without the shift by the viewBox corner
    // it would fall outside an image 20 wide.
    EXPECT_EQ(image.rgb(2, 5), kBlack);
    EXPECT_EQ(image.rgb(10, 5), kWhite);
}

TEST(SvgRasteriser, OneUnitLineFillsOnePixelRowInBlack)
{
    // The toolkit's SVG device writes lines like this; the screen shows them
    // as one black pixel row, and so must the bitmap.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" "
                            "viewBox=\"0 0 20 10\"><g style=\"stroke-width:1; stroke:#000000;\">"
                            "<path d=\"M2 5 L18 5\" shape-rendering=\"auto\"/></g></svg>";
    // The stroke spans y 4.5 to 5.5, half of row 4 and half of row 5, so plain smoothing would
    // leave two grey rows.
    const std::optional<std::string> png = rasteriseSvgToPng(svg);
    ASSERT_TRUE(png);
    const DecodedPng image = decode(*png);
    int blackRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Column 10 is well inside the line's run from 2 to 18, away from its ends.
        const std::uint32_t pixel = image.rgb(10, y);
        EXPECT_TRUE(pixel == kBlack || pixel == kWhite) << "grey at row " << y;
        blackRows += pixel == kBlack;
    }
    EXPECT_EQ(blackRows, 1);
}

TEST(SvgRasteriser, GivesNothingForAnUnreadableOrEmptyPicture)
{
    // No text, text that is no SVG, a picture without area, and one too large: 100000 by 100000
    // pixels at four bytes each would take 40 billion bytes.
    const char* pictures[] = {
        "",
        "not a picture",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\" viewBox=\"0 0 0 0\"/>",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" height=\"100000\"/>",
    };
    for (const char* picture : pictures)
        EXPECT_FALSE(rasteriseSvgToPng(picture)) << picture;
}
