/*
 * Passes on the recording, not parameters and a random source, so no new noise is needed.
 */
#include "snapshot_rendering.h"

#include "page_renderer.h"

void renderSnapshot(wxDC& dc, const PageSnapshot& snapshot, PageSurface surface)
{
    renderRecordedPage(dc, snapshot.drawing,
                       PageTarget{surface, wxPoint(snapshot.extent.left, snapshot.extent.top)});
}
