#pragma once

#include "drawing_paths.h"

#include <memory>

class wxDC;

// Whether the speed paths were written for this toolkit release. They
// repeat what wxWidgets does inside its cairo drawing (its text layout and
// font scaling, its pens, its DrawText), as read in the sources of 3.2.2
// (Debian 12) and 3.2.8 (Debian 13), and the tests hold them to the plain
// drawing's pixels on both. Any other release draws plainly.
constexpr bool speedPathsKnowToolkit(int major, int minor, int release)
{
    return major == 3 && minor == 2 && (release == 2 || release == 8);
}

// The speed paths for one drawing on `dc`: only where the toolkit is a
// release they know and `dc` draws through the toolkit's own cairo
// graphics context (checked, not assumed); nothing anywhere else.
std::unique_ptr<SpeedPaths> cairoSpeedPathsFor(wxDC& dc);
