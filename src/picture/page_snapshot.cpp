#include "page_snapshot.h"

#include "page_geometry.h"
#include "page_renderer.h"
#include "svg_device.h"

#include <wx/dc.h>

std::optional<PageSnapshot> takeSnapshot(const PageView& view, RandomSource& random,
                                         double pixelScale)
{
    RecordingRandomSource recording(random, page::kPageDrawModulus);
    PictureExtent extent;
    {
        // A picture device without a file writes nothing and keeps the
        // bounds of what is drawn on it, with the texts measured as a
        // picture measures them.
        const std::unique_ptr<wxDC> dc = makeSvgDevice(wxEmptyString);
        if (dc == nullptr)
            return std::nullopt;
        renderPage(*dc, view.parameters, recording, PageTarget{PageSurface::bounds, view.scroll},
                   view.settings);
        extent = drawnExtent(*dc);
    }
    if (extent.width <= 0 || extent.height <= 0)
        return std::nullopt;
    return PageSnapshot{view, recording.takeKept(), extent, pixelScale};
}

PageTarget snapshotTarget(const PageSnapshot& snapshot, PageSurface surface)
{
    const wxPoint corner(snapshot.extent.left, snapshot.extent.top);
    return PageTarget{surface, snapshot.view.scroll + corner};
}
