#pragma once

#include "model_parameters.h"
#include "picture_format.h"

#include <wx/image.h>

#include <string>
#include <utility>
#include <vector>

// The picture formats drawn from a snapshot and read back, for the picture
// tests of every platform. No toolkit port of its own: the Windows tests
// build it as the Linux ones do.

// The seed of the noise of every snapshot these tests take.
constexpr unsigned kPictureSeed = 4711;

// The page of `parameters` as a copy takes it, from kPictureSeed's draws,
// measured as this platform's pictures measure.
PageSnapshot snapshotOf(const ModelParameters& parameters, double pixelScale = 1.0);

// The snapshot in `format`; a failure of the test, and no bytes, if it
// could not be drawn.
std::string drawn(const PictureFormat& format, const PageSnapshot& snapshot);

wxImage decodedPng(const std::string& png);

// The horizontal resolution of a PNG's pHYs chunk, in pixels per metre.
long pngPixelsPerMetre(const std::string& png);

// The width and height the root <svg> element gives the picture.
std::pair<int, int> svgSize(const std::string& svg);

// A file extension and the format it names, nullptr for none.
struct ExtensionCase {
    const char* extension;
    const PictureFormat* format;
};

// Each extension finds the format it names, and only that one.
void expectFormatsFoundByExtension(const std::vector<ExtensionCase>& cases);
