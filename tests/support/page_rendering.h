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
    // What the picture holds, with every polyline's vertices as the page
    // gives them, unmerged.
    seen,
    // Every call of every pass through the plain device painter, covered
    // or repeated or not, so that a picture can be held against it.
    everyCall,
};

void renderPageToSvg(const std::string& fileName, const ModelParameters& parameters,
                     RandomSource& random, SvgDrawing drawing, PolylineSink* polylines = nullptr);

// How the drawing reaches the bitmap: through the painter renderPage
// chooses for a raster surface (the screen's); the same drawing of what is
// seen on the plain device painter, one wxDC call per draw; or every call
// of every pass on the plain device painter, covered or repeated or not.
enum class PagePaths { chosen, plain, everyCall };

// `scroll`: how far the view is scrolled, in pixels. `clip`: the device
// pixels the drawing may touch, as the area a paint updates; empty for all.
wxImage renderPageToImage(const ModelParameters& parameters, RandomSource& random,
                          wxPoint scroll = wxPoint(0, 0), PagePaths paths = PagePaths::chosen,
                          wxRect clip = wxRect());
