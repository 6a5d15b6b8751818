#include "toolkit_cairo_painter.h"

// The toolkit draws with GDI here: every device takes the plain calls.
std::unique_ptr<PagePainter> makeToolkitCairoPainter(wxDC&)
{
    return nullptr;
}
