#pragma once

#include "page_painter.h"

#include <memory>

class wxDC;

// The page's cairo painter (cairo_page_painter.h) on the toolkit's own
// cairo context of `dc`, for a raster: the screen's page is then the PNG's
// by construction. Its texts are scaled by the desktop's font resolution
// against 96 dots per inch, as the toolkit scales its own. Only where `dc`
// draws through the toolkit's cairo graphics context (checked against the
// toolkit's cairo renderer, never cast on trust); null anywhere else, and
// where the toolkit draws with GDI.
std::unique_ptr<PagePainter> makeToolkitCairoPainter(wxDC& dc);

// What the toolkit scales its texts by: the desktop's font resolution over
// 96 dots per inch where it draws with cairo; 1 elsewhere, and without a
// screen. The window's pictures draw their texts so too.
double desktopFontResolutionScale();
