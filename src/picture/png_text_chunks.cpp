/*
 * Adds descriptive text to finished PNG data by splicing chunks in behind the header, without
 * encoding the image again, and turns a pixel scale into the resolution a picture states.
 */
#include "png_text_chunks.h"

#include <zlib.h>

#include <cstdint>

namespace {

constexpr double kUnitsPerInch = 96.0;

void appendBigEndian(std::string& bytes, std::uint32_t value)
{
    // PNG integers put the high byte first: 9 becomes 0, 0, 0, 9.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xff);
}

// A tEXt chunk: its length, its type, the keyword, a zero byte, the text,
// and the CRC of type and data.
std::string textChunk(const std::string& keyword, const std::string& text)
{
    const std::string typeAndData = "tEXt" + keyword + '\0' + text;
    std::string chunk;
    // The length leaves out the four type bytes: "Title" with a three-byte text gives 5 + 1 + 3 =
    // 9.
    appendBigEndian(chunk, static_cast<std::uint32_t>(typeAndData.size() - 4));
    chunk += typeAndData;
    appendBigEndian(chunk, static_cast<std::uint32_t>(
                               crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()),
                                     static_cast<uInt>(typeAndData.size()))));
    return chunk;
}

}  // namespace

int pictureDotsPerInch(double pixelScale)
{
    // Adding a half rounds to nearest: a scale of 1.3 gives 124.8, hence 125.
    return static_cast<int>(kUnitsPerInch * pixelScale + 0.5);
}

bool describePng(std::string& png, const PictureDescription& description)
{
    // 8 bytes of signature, then IHDR's 25.
    constexpr std::size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;
    // The first chunk's type follows the signature and a four-byte length, at offset 12; data
    // without it is left unchanged.
    if (png.size() < kAfterHeader || png.compare(12, 4, "IHDR") != 0)
        return false;
    png.insert(kAfterHeader, textChunk("Title", description.title) +
                                 textChunk("Software", description.creator) +
                                 textChunk("Description", description.settings));
    return true;
}
