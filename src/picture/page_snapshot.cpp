#include "page_snapshot.h"

#include "page_geometry.h"
#include "page_renderer.h"
#include "svg_device.h"

#include <wx/dc.h>

#include <algorithm>
#include <cstdlib>

PictureExtent drawnExtent(const wxDC& dc)
{
    const int x1 = dc.LogicalToDeviceX(dc.MinX());
    const int x2 = dc.LogicalToDeviceX(dc.MaxX());
    const int y1 = dc.LogicalToDeviceY(dc.MinY());
    const int y2 = dc.LogicalToDeviceY(dc.MaxY());
    return PictureExtent{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                         std::abs(y2 - y1) + 1};
}

std::optional<PageSnapshot> takeSnapshot(const PageView& view, RandomSource& random,
                                         double pixelScale)
{
    PageRecording drawing = recordPage(view.parameters, random);
    PictureExtent extent;
    {
        // A picture device without a file writes nothing and keeps the
        // bounds of what is drawn on it, with the texts measured as a
        // picture measures them.
        const std::unique_ptr<wxDC> dc = makeSvgDevice(wxEmptyString);
        if (dc == nullptr)
            return std::nullopt;
        renderRecordedPage(*dc, drawing, PageTarget{PageSurface::bounds, view.scroll});
        extent = drawnExtent(*dc);
    }
    if (extent.width <= 0 || extent.height <= 0)
        return std::nullopt;
    return PageSnapshot{view, std::move(drawing), extent, pixelScale, std::nullopt};
}

PageTarget snapshotTarget(const PageSnapshot& snapshot, PageSurface surface)
{
    const wxPoint corner(snapshot.extent.left, snapshot.extent.top);
    return PageTarget{surface, snapshot.view.scroll + corner};
}

void renderSnapshot(wxDC& dc, const PageSnapshot& snapshot, const PageTarget& target)
{
    renderRecordedPage(dc, snapshot.drawing, target);
}
