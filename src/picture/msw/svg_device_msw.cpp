#include "svg_device.h"

#include <wx/dcsvg.h>

// Windows measures texts without a window on screen.
std::unique_ptr<wxDC> makeSvgDevice(const wxString& fileName)
{
    auto device = std::make_unique<wxSVGFileDC>(fileName, 0, 0);
    // Any bitmap goes inside the picture, never into files beside it.
    device->SetBitmapHandler(new wxSVGBitmapEmbedHandler);
    return device;
}
