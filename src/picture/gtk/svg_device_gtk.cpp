#include "svg_device.h"

#include "screenless_svg_device.h"

#include <gdk/gdk.h>
#include <wx/dcsvg.h>

// With a display the toolkit's own device measures texts on the screen;
// without one (an export from the command line) the screenless one does.
std::unique_ptr<wxDC> makeSvgDevice(const wxString& fileName)
{
    if (gdk_display_get_default() == nullptr)
        return makeScreenlessSvgDevice(fileName);
    auto device = std::make_unique<wxSVGFileDC>(fileName, 0, 0);
    // Any bitmap goes inside the picture, never into files beside it.
    device->SetBitmapHandler(new wxSVGBitmapEmbedHandler);
    return device;
}
