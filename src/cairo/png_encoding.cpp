/*
 * Turns a cairo image surface into the bytes of an RGB PNG held in memory. encodePng checks the
 * surface, makes libpng's structs and owns the buffers; writePng then sends the pixels row by row
 * through libpng, which hands the encoded bytes to appendBytes piece by piece. A libpng error
 * while writing comes back as writePng's false, after which encodePng still destroys the structs
 * and gives nothing.
 */
#include "png_encoding.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace {

struct PngOutput {
    std::string bytes;
    bool failed = false;
};

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* const output = static_cast<PngOutput*>(png_get_io_ptr(png));
    // An exception must not unwind through libpng's C frames, so a failed append is kept as a flag
    // and raised as a libpng error below.
    try {
        output->bytes.append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        output->failed = true;
    }
    // Out of the handler: the error jumps back to writePng.
    if (output->failed)
        png_error(png, "out of memory");
}

// With a null flush function libpng would fall back to its own, which takes the io pointer for a
// FILE.
void flushNothing(png_structp) {}

// libpng reports an error by a long jump back to here, so nothing in this
// function's frame has a destructor: the caller owns the buffers.
bool writePng(png_structp png, png_infop info, cairo_surface_t* image, png_uint_32 pixelsPerMetre,
              const PngSettings& settings, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* const pixels = cairo_image_surface_get_data(image);
    png_set_compression_level(png, settings.zlibLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE,
                   settings.rowFilters ? PNG_ALL_FILTERS : PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    if (pixelsPerMetre > 0)
        png_set_pHYs(png, info, pixelsPerMetre, pixelsPerMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // cairo keeps a pixel as one native 32-bit word, 0xAARRGGBB.
        const unsigned char* const source = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            // Shifting the native word makes the order of bytes in memory irrelevant: 0xFF336699
            // gives 33, 66, 99 on any machine.
            std::memcpy(&pixel, source + 4 * x, sizeof pixel);
            row[3 * x] = static_cast<png_byte>(pixel >> 16);
            row[3 * x + 1] = static_cast<png_byte>(pixel >> 8);
            row[3 * x + 2] = static_cast<png_byte>(pixel);
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

std::optional<std::string> encodePng(cairo_surface_t* image, double dotsPerInch)
{
    return encodePng(image, dotsPerInch, PngSettings{});
}

std::optional<std::string> encodePng(cairo_surface_t* image, double dotsPerInch,
                                     const PngSettings& settings)
{
    if (image == nullptr || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE)
        return std::nullopt;
    const cairo_format_t format = cairo_image_surface_get_format(image);
    // Other formats lay their pixels out differently, A8 for one with a single byte each, while
    // writePng steps four bytes a pixel.
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)
        return std::nullopt;
    // Finishes pending drawing, so that the pixels read directly are the final ones.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    if (width <= 0 || height <= 0 || cairo_image_surface_get_data(image) == nullptr)
        return std::nullopt;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return std::nullopt;
    }
    PngOutput output;
    png_set_write_fn(png, &output, appendBytes, flushNothing);
    std::vector<png_byte> row(3 * static_cast<std::size_t>(width));
    const double inchesPerMetre = 10000.0 / 254;
    // The cast drops the fraction: 96 dots per inch is about 3779.53 per metre and becomes 3779.
    // Zero or less gives 0, and writePng then leaves the chunk out.
    const auto pixelsPerMetre =
        dotsPerInch > 0 ? static_cast<png_uint_32>(dotsPerInch * inchesPerMetre) : png_uint_32(0);
    const bool written = writePng(png, info, image, pixelsPerMetre, settings, row.data());
    png_destroy_write_struct(&png, &info);
    if (!written || output.failed)
        return std::nullopt;
    // A member is not moved from implicitly; without the move the whole picture would be copied.
    return std::move(output.bytes);
}
