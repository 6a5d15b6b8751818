/*
 * Draws the page once into a recording, then replays that recording to measure it and later to
 * paint it. Both replays go through SeenDraws, so the extent is measured on the same filtered
 * calls that a painter receives.
 */
#include "page_snapshot.h"

#include "seen_draws.h"
#include "spectrum_page.h"

#include <utility>

std::optional<PageSnapshot> takeSnapshot(const ModelParameters& parameters, RandomSource& random,
                                         std::shared_ptr<PageTextMetrics> metrics,
                                         double pixelScale)
{
    PageRecording drawing;
    drawSpectrumPage(drawing, parameters, random);
    DrawnBounds bounds(*metrics);
    {
        SeenDraws seen(bounds);
        drawing.replayOnto(seen);
    }
    const DrawnExtent extent = bounds.extent();
    if (extent.width <= 0 || extent.height <= 0)
        return std::nullopt;
    // Font scale and seed get neutral values here, left for a caller to set.
    PageSnapshot snapshot{parameters, std::move(drawing), extent, std::move(metrics), 1.0,
                          1.0,        std::nullopt};
    snapshot.pixelScale = pixelScale;
    return snapshot;
}

void replaySnapshot(const PageSnapshot& snapshot, PagePainter& painter)
{
    SeenDraws seen(painter);
    snapshot.drawing.replayOnto(seen);
}
