#pragma once

#include "dashed_line_drawer.h"
#include "page_text_drawer.h"

class wxDC;

// What one drawing of the page draws with: its device context, and the
// drawers that share work between the drawing's passes and lines.
struct PagePainter {
    explicit PagePainter(wxDC& device) : dc(device), dashes(device), texts(device) {}

    wxDC& dc;
    DashedLineDrawer dashes;
    PageTextDrawer texts;
};
