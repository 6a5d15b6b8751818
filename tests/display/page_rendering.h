#pragma once

#include "model_parameters.h"
#include "random_source.h"
#include "spectrum_page.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <string>

// Draws the page as the canvas does (drawing settings, text colours,
// clear, page) onto a recording device of a fixed size.
constexpr int kPageWidthPixels = 1000;
constexpr int kPageHeightPixels = 700;

// A file name in the test's temporary directory that no other test process
// uses: the page tests run in parallel.
std::string processTempFile(const std::string& name);

void renderPageToSvg(const std::string& fileName, const ModelParameters& parameters,
                     RandomSource& random, TraceStroking stroking,
                     SvgTraceTails* svgTraceTails = nullptr);

// `scroll`: how far the view is scrolled, in pixels, as the canvas's
// scrolled window shifts its device origin.
// How the drawing reaches the bitmap: as on the screen, or as plain wxDC
// calls one by one, the page's shortcuts through the graphics context off.
enum class DcCalls { asOnTheScreen, plain };

// `clip`: the device pixels the drawing may touch, as the area a paint
// updates; empty for all of them.
wxImage renderPageToImage(const ModelParameters& parameters, RandomSource& random,
                          TraceStroking stroking, wxPoint scroll = wxPoint(0, 0),
                          DcCalls calls = DcCalls::asOnTheScreen, wxRect clip = wxRect());
