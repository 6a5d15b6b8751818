#pragma once

#include "model_parameters.h"
#include "page_painter.h"
#include "page_recording.h"
#include "page_target.h"
#include "random_source.h"

#include <memory>

class wxDC;

// The one drawing entry of the page, for the screen, the copy's pictures,
// an export, the tests and the benchmarks: the whole page from the
// parameters and the draws of `random`, onto any device context, with no
// window. It shifts the device by the target's scroll, clears it to its
// background, and draws the page through the painter chosen for the
// target.
void renderPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random,
                const PageTarget& target);

// A recorded drawing (a snapshot's) onto `dc`, as renderPage draws the page itself: the
// same pixels or records, without working out its noise again.
void renderRecordedPage(wxDC& dc, const PageRecording& recording, const PageTarget& target);

// renderPage's first steps: the scroll and the clear.
void preparePage(wxDC& dc, const PageTarget& target);

// The painter one drawing takes, chosen once: on every surface only what
// is seen (seen_draws.h), through the device's painter.
std::unique_ptr<PagePainter> makePagePainter(wxDC& dc, const PageTarget& target);

// The painter that draws on the device: on a raster surface whose device
// draws through the toolkit's cairo context, the page's cairo painter on
// that context (toolkit_cairo_painter.h), so that the screen is the PNG by
// construction; the toolkit's plain calls everywhere else; a vector
// picture, and the bounds of one, with its polylines merged
// (merged_polylines.h).
std::unique_ptr<PagePainter> makeDevicePainter(wxDC& dc, const PageTarget& target);
