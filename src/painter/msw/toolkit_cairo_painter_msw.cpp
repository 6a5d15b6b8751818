#include "toolkit_cairo_painter.h"

// The toolkit draws with GDI here: every device takes the plain calls.
std::unique_ptr<PagePainter> makeToolkitCairoPainter(wxDC&)
{
    return nullptr;
}

// GDI scales the page's fonts itself.
double desktopFontResolutionScale()
{
    return 1.0;
}
