/*
 * Draws the page anew into a 24-bit bitmap, from the snapshot's view and its replayed random draws
 * instead of a recording of painter calls.
 */
#include "page_bitmap.h"

#include "page_renderer.h"

#include <wx/dcmemory.h>

std::optional<wxBitmap> drawPageBitmap(const PageSnapshot& snapshot)
{
    wxBitmap bitmap;
    const wxSize size(snapshot.extent.width, snapshot.extent.height);
    if (!bitmap.CreateWithDIPSize(size, snapshot.pixelScale, 24))
        return std::nullopt;
    wxMemoryDC dc(bitmap);
    if (!dc.IsOk())
        return std::nullopt;
    dc.SetBackground(*wxWHITE_BRUSH);
    // A new replay for each call, so a second bitmap starts from the same first draw.
    ReplayRandomSource draws = replayDraws(snapshot);
    const PageView& view = snapshot.view;
    renderPage(dc, view.parameters, draws, snapshotTarget(snapshot, PageSurface::raster),
               view.settings);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
