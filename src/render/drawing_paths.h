#pragma once

#include "page_drawers.h"

#include <memory>

// What a drawing does with what a later pass covers: the trace and the
// grid inside the frame.
enum class TraceStroking {
    // Every pass draws all of it, as every recorded picture must.
    everyPass,
    // Only the last pass strokes its trace and the grid inside the frame.
    // Each pass's frame fill hides what the pass before drew inside the
    // frame, so on pixels the result is the same; every random draw and
    // marker update, and everything on or outside the frame's edges, still
    // happens in every pass.
    lastPassOnly,
    // Only the last pass draws anything; the passes before it take their
    // draws and move the markers. For bounds alone: every pass draws the
    // same frame, grid and texts, and what differs, the trace and the
    // markers with their numbers, lies within what the last pass and the
    // level lines' labels span.
    lastPassAlone,
};

// Drawers that share work across the lines and passes of one drawing, where
// the device is known to give the plain calls' pixels with them.
class SpeedPaths {
public:
    virtual ~SpeedPaths() = default;
    virtual LineDrawer& lines() = 0;   // solid lines
    virtual LineDrawer& dashes() = 0;  // dotted and dashed lines
    virtual TextDrawer& texts() = 0;
};

// How one drawing draws, chosen once for it (see chooseDrawingPaths).
struct DrawingPaths {
    TraceStroking stroking = TraceStroking::everyPass;
    // None: every line and text goes through its own plain wxDC call, in
    // the page's order.
    std::unique_ptr<SpeedPaths> speed;

    static DrawingPaths plain() { return {}; }
};
