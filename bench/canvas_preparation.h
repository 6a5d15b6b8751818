#pragma once

#include "drawing_settings.h"

#include <wx/dc.h>

// What the canvas does to a device context before the page: the frame's
// drawing settings, the text colours, the clear.
inline void prepareLikeTheCanvas(wxDC& dc)
{
    const DrawingSettings settings;
    settings.prepare(dc);
    settings.clearForPage(dc);
}
