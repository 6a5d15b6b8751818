// The PNG encoder read back by hand: the chunks walked byte by byte, the
// image data inflated with zlib, every row unfiltered and every pixel the
// surface's, the resolution in pixels per metre, the header first for the
// caller's text chunks; nothing for a surface it cannot encode.

#include "png_encoding.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Reads four bytes, most significant first, as PNG stores its numbers; the caller sees to it that
// they lie inside the string. The cast keeps a byte above 127 from being sign-extended over the
// higher ones. Bytes 00 00 0E C3 give 14 * 256 + 195 = 3779.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Chunk {
    std::string type;
    std::string data;
};

// Every chunk in order, each checked against its CRC.
std::vector<Chunk> chunksOf(const std::string& png)
{
    std::vector<Chunk> chunks;
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    // Twelve bytes are the smallest chunk: length, type and CRC around no data. A shorter tail
    // ends the walk.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(png, at);
        // The CRC covers the type and the data but not the length, so those two are cut out
        // together.
        const std::string typeAndData = png.substr(at + 4, 4 + length);
        const auto crc =
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()),
                                             static_cast<uInt>(typeAndData.size())));
        EXPECT_EQ(bigEndian(png, at + 8 + length), crc) << typeAndData.substr(0, 4);
        chunks.push_back({typeAndData.substr(0, 4), typeAndData.substr(4)});
        // A header chunk with 13 bytes of data at offset 8 puts the next one at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return chunks;
}

std::string inflated(const std::string& deflated)
{
    // uncompress needs the room up front: length goes in as the capacity and comes back as the
    // bytes written. A megabyte is ample for the 95 bytes of the picture tested here.
    std::string out(1 << 20, '\0');
    uLongf length = out.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                         reinterpret_cast<const Bytef*>(deflated.data()), deflated.size()),
              Z_OK);
    out.resize(length);
    return out;
}

// A small picture whose every pixel differs from its neighbours'.
cairo_surface_t* patternedSurface(cairo_format_t format, int width, int height)
{
    cairo_surface_t* const surface = cairo_image_surface_create(format, width, height);
    // Cairo wants a flush before its pixels are touched directly, and cairo_surface_mark_dirty
    // afterwards.
    cairo_surface_flush(surface);
    unsigned char* const data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red rises with x, green with y, blue with both, so a swapped channel or axis shows.
            // At 6 by 5 the largest values are 200, 200 and 79; a channel past 255 would spill
            // into the next. The opaque top byte keeps the colours valid as premultiplied ARGB32.
            const std::uint32_t pixel =
                0xff000000u | (x * 40u) << 16 | (y * 50u) << 8 | (x * 7u + y * 11u);
            std::memcpy(data + y * stride + 4 * x, &pixel, sizeof pixel);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

TEST(PngEncoding, GivesTheSurfacesPixelsUnfilteredWithItsResolution)
{
    const struct {
        const char* name;
        cairo_format_t format;
        double dotsPerInch;
        // The fraction is dropped: 96 / 0.0254 is 3779.5 and gives 3779. Empty means that no pHYs
        // chunk may appear.
        std::optional<std::uint32_t> pixelsPerMetre;
    } cases[] = {
        {"24-bit at 96 dpi", CAIRO_FORMAT_RGB24, 96, 3779},
        {"32-bit, its alpha left out", CAIRO_FORMAT_ARGB32, 96, 3779},
        {"24-bit at 192 dpi", CAIRO_FORMAT_RGB24, 192, 7559},
        {"no resolution", CAIRO_FORMAT_RGB24, 0, std::nullopt},
    };
    constexpr int kWidth = 6;
    constexpr int kHeight = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cairo_surface_t* const surface = patternedSurface(c.format, kWidth, kHeight);
        const std::optional<std::string> png = encodePng(surface, c.dotsPerInch);
        ASSERT_TRUE(png);
        const std::vector<Chunk> chunks = chunksOf(*png);
        ASSERT_GE(chunks.size(), 3u);
        // The header first, as the caller's text chunks go right after it.
        ASSERT_EQ(chunks.front().type, "IHDR");
        const std::string& header = chunks.front().data;
        EXPECT_EQ(bigEndian(header, 0), std::uint32_t(kWidth));
        EXPECT_EQ(bigEndian(header, 4), std::uint32_t(kHeight));
        EXPECT_EQ(header[8], 8);  // bits a channel
        EXPECT_EQ(header[9], 2);  // RGB
        EXPECT_EQ(chunks.back().type, "IEND");

        std::map<std::string, std::string> byType;
        std::string imageData;
        for (const Chunk& chunk : chunks) {
            // A repeated type overwrites the earlier entry, so image data is joined separately:
            // one zlib stream may be split over several IDAT chunks.
            byType[chunk.type] = chunk.data;
            if (chunk.type == "IDAT")
                imageData += chunk.data;
        }
        if (c.pixelsPerMetre) {
            ASSERT_EQ(byType.count("pHYs"), 1u);
            EXPECT_EQ(bigEndian(byType["pHYs"], 0), *c.pixelsPerMetre);
            EXPECT_EQ(bigEndian(byType["pHYs"], 4), *c.pixelsPerMetre);
            EXPECT_EQ(byType["pHYs"][8], 1);  // per metre
        } else {
            EXPECT_EQ(byType.count("pHYs"), 0u);
        }
        // zlib's header names its fastest level.
        ASSERT_GE(imageData.size(), 2u);
        // The level sits in the top two bits of the second byte: 0x01 gives 0, while 0x9c, zlib's
        // default, would give 2.
        EXPECT_EQ(static_cast<unsigned char>(imageData[1]) >> 6, 0);

        const std::string rows = inflated(imageData);
        // Each row is a filter byte and three bytes a pixel: 5 * (1 + 18) = 95.
        ASSERT_EQ(rows.size(), std::size_t(kHeight * (1 + 3 * kWidth)));
        for (int y = 0; y < kHeight; ++y) {
            const char* row = rows.data() + y * (1 + 3 * kWidth);
            EXPECT_EQ(row[0], 0) << "row " << y << " is filtered";
            for (int x = 0; x < kWidth; ++x) {
                // Pixel 2,3 is read from row[7] to row[9] and must be 80, 150, 47.
                EXPECT_EQ(static_cast<unsigned char>(row[1 + 3 * x]), x * 40) << x << "," << y;
                EXPECT_EQ(static_cast<unsigned char>(row[2 + 3 * x]), y * 50) << x << "," << y;
                EXPECT_EQ(static_cast<unsigned char>(row[3 + 3 * x]), x * 7 + y * 11)
                    << x << "," << y;
            }
        }
        cairo_surface_destroy(surface);
    }
}

// Reports success, so that the PDF surface is refused for its kind and not for a failed write.
cairo_status_t discard(void*, const unsigned char*, unsigned int)
{
    return CAIRO_STATUS_SUCCESS;
}

TEST(PngEncoding, NothingForASurfaceItCannotEncode)
{
    EXPECT_FALSE(encodePng(nullptr, 96));
    cairo_surface_t* const alphaOnly = cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4);
    EXPECT_FALSE(encodePng(alphaOnly, 96));
    cairo_surface_destroy(alphaOnly);
    cairo_surface_t* const empty = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 0, 0);
    EXPECT_FALSE(encodePng(empty, 96));
    cairo_surface_destroy(empty);
    cairo_surface_t* const pdf = cairo_pdf_surface_create_for_stream(discard, nullptr, 10, 10);
    EXPECT_FALSE(encodePng(pdf, 96));
    cairo_surface_destroy(pdf);
    // A negative width makes cairo return a surface in an error state, not a null pointer.
    cairo_surface_t* const broken = cairo_image_surface_create(CAIRO_FORMAT_RGB24, -1, 4);
    EXPECT_FALSE(encodePng(broken, 96));
    cairo_surface_destroy(broken);
}

}  // namespace
