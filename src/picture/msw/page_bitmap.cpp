/*
 * Rasterizes a recorded page in 24-bit colour; 800 units at a pixel scale of 1.5 become 1200
 * pixels.
 */
#include "page_bitmap.h"

#include "snapshot_rendering.h"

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
    renderSnapshot(dc, snapshot, PageSurface::raster);
    // Takes the bitmap out of the context before the caller gets it.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
