#pragma once

#include "model_parameters.h"
#include "random_source.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <string>

class PolylineSink;

// The page drawn through the renderer onto recording devices of a fixed size.
constexpr int kPageWidthPixels = 1000;
constexpr int kPageHeightPixels = 700;

// A file name in the test's temporary directory that no other test process
// uses: the page tests run in parallel. It is removed when the process ends.
std::string processTempFile(const std::string& name);

// What an SVG recording of the page holds.
enum class SvgDrawing {
    // The page as a vector picture, exactly as renderPage draws one.
    picture,
    // The screen's drawing, on the plain calls: what a pass that a later
    // one covers leaves out is left out, so its structure can be read.
    screenShortcut,
};

void renderPageToSvg(const std::string& fileName, const ModelParameters& parameters,
                     RandomSource& random, SvgDrawing drawing, PolylineSink* polylines = nullptr);

// How the drawing reaches the bitmap: through the painter renderPage
// chooses for a raster surface (the screen's), or the plain device
// painter, every wxDC call of every pass on its own.
enum class PagePaths { chosen, plain };

// `scroll`: how far the view is scrolled, in pixels. `clip`: the device
// pixels the drawing may touch, as the area a paint updates; empty for all.
wxImage renderPageToImage(const ModelParameters& parameters, RandomSource& random,
                          wxPoint scroll = wxPoint(0, 0), PagePaths paths = PagePaths::chosen,
                          wxRect clip = wxRect());
