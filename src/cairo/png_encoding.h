#pragma once

#include <cairo.h>

#include <optional>
#include <string>

// An image surface as the bytes of an RGB PNG (8 bits a channel, alpha
// left out), with its resolution in a pHYs chunk, `dotsPerInch` as pixels
// per metre, cut to whole ones as the toolkit's encoder writes it. Fast
// rather than small: zlib's fastest level and no row filter, since the page
// is mostly flat white. Chunks after the header are the caller's to add
// (tEXt). None for a surface that is no image in 24- or 32-bit colour, or
// where the encoder fails.
std::optional<std::string> encodePng(cairo_surface_t* image, double dotsPerInch);

// What encodePng asks of zlib and of libpng's row filters; the defaults
// (zlib's level 6 and every filter tried on every row) are for measuring
// what the fast settings cost and gain.
struct PngSettings {
    int zlibLevel = 1;
    bool rowFilters = false;
};
std::optional<std::string> encodePng(cairo_surface_t* image, double dotsPerInch,
                                     const PngSettings& settings);
