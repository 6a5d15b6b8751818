#pragma once

#include "page_snapshot.h"
#include "page_target.h"

class wxDC;

// The snapshot's drawing onto a device context through the toolkit's
// renderer, with the extent's top-left corner at the device's origin.
void renderSnapshot(wxDC& dc, const PageSnapshot& snapshot, PageSurface surface);
