#pragma once

#include "drawing_paths.h"
#include "model_parameters.h"
#include "random_source.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <string>

class TraceTailSink;

// The page drawn through the renderer onto recording devices of a fixed size.
constexpr int kPageWidthPixels = 1000;
constexpr int kPageHeightPixels = 700;

// A file name in the test's temporary directory that no other test process
// uses: the page tests run in parallel. It is removed when the process ends.
std::string processTempFile(const std::string& name);

// Every pass: the page as a vector picture, exactly as renderPage draws
// one. Last pass only: the calls a raster drawing makes, with the plain
// drawers, recorded so that their structure can be read.
void renderPageToSvg(const std::string& fileName, const ModelParameters& parameters,
                     RandomSource& random, TraceStroking stroking,
                     TraceTailSink* traceTails = nullptr);

// How the drawing reaches the bitmap: on the paths renderPage chooses for
// a raster surface (the screen's), or on the plain paths, every wxDC call of
// every pass on its own.
enum class PagePaths { chosen, plain };

// `scroll`: how far the view is scrolled, in pixels. `clip`: the device
// pixels the drawing may touch, as the area a paint updates; empty for all.
wxImage renderPageToImage(const ModelParameters& parameters, RandomSource& random,
                          wxPoint scroll = wxPoint(0, 0), PagePaths paths = PagePaths::chosen,
                          wxRect clip = wxRect());
