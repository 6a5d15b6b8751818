#pragma once

#include "page_recording.h"
#include "page_target.h"
#include "page_view.h"
#include "random_source.h"

#include <optional>

class wxDC;

// The part of the device that a drawing touched, in device pixels at one
// pixel per page unit.
struct PictureExtent {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PictureExtent& other) const
    {
        return left == other.left && top == other.top && width == other.width &&
               height == other.height;
    }
};

// The device pixels `dc`'s drawing touched so far, both end pixels included.
PictureExtent drawnExtent(const wxDC& dc);

// One drawing of the page, kept so that every picture format draws that
// very page: the view, the drawing as its painter calls, and the part of
// the device it covers. Every format drawn from one snapshot shows the same
// noise and the same figures, at the same size, and none works the noise
// out again.
struct PageSnapshot {
    PageView view;
    PageRecording drawing;
    PictureExtent extent;  // at one device pixel per page unit
    // Device pixels per page unit in the raster formats: the desktop's
    // scale, so that a picture is as sharp as the window.
    double pixelScale = 1.0;
    // The seed the draws start from, where they are a seeded run's first:
    // the pictures name it, so that the page can be drawn again.
    std::optional<unsigned> seed;
};

// Draws `view` once, from the next draws of `random` (those the window's
// drawing would have taken), keeps that drawing and measures what it
// covers. Nothing if the drawing covers nothing.
std::optional<PageSnapshot> takeSnapshot(const PageView& view, RandomSource& random,
                                         double pixelScale = 1.0);

// The target that draws the snapshot's page with its extent's top-left
// corner at the device's origin.
PageTarget snapshotTarget(const PageSnapshot& snapshot, PageSurface surface);

// The snapshot's drawing onto `dc` through the renderer.
void renderSnapshot(wxDC& dc, const PageSnapshot& snapshot, const PageTarget& target);
