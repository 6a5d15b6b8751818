#pragma once

#include "drawn_bounds.h"
#include "model_parameters.h"
#include "page_recording.h"
#include "page_text_metrics.h"
#include "random_source.h"

#include <memory>
#include <optional>

// One drawing of the page, kept so that every picture format draws that
// very page: the settings, the drawing as its painter calls, the part of
// the page it covers and how the target measures its texts. Every format
// drawn from one snapshot shows the same noise and the same figures, at
// the same size, and none works the noise out again.
struct PageSnapshot {
    ModelParameters parameters;
    PageRecording drawing;
    DrawnExtent extent;
    std::shared_ptr<PageTextMetrics> metrics;
    // Device pixels per page unit in the raster formats: the desktop's
    // scale, so that a picture is as sharp as the window.
    double pixelScale = 1.0;
    // The desktop's font resolution against 96 dots per inch, as the texts
    // were measured: the fonts the pictures draw them in.
    double fontScale = 1.0;
    // The seed the draws start from, where they are a seeded run's first:
    // the pictures name it, so that the page can be drawn again.
    std::optional<unsigned> seed;
};

// Draws the page once from the next draws of `random` (those the window's
// drawing would have taken), keeps that drawing and measures what it
// covers, its texts measured by `metrics`. Nothing if the drawing covers
// nothing.
std::optional<PageSnapshot> takeSnapshot(const ModelParameters& parameters, RandomSource& random,
                                         std::shared_ptr<PageTextMetrics> metrics,
                                         double pixelScale = 1.0);

// The snapshot's drawing onto `painter`, what is seen of it only
// (seen_draws.h), its texts measured as the snapshot measures them.
void replaySnapshot(const PageSnapshot& snapshot, PagePainter& painter);
