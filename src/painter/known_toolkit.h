#pragma once

#include <wx/version.h>

// The toolkit releases whose insides some of this program repeats: the SVG
// device that measures texts without a screen and the stock font set before
// a drawing without a display, which stay out on any other release; and the
// page's cairo painter (src/cairo), which repeats the toolkit's cairo
// drawing (its pens, rectangles, points, fonts and text layout) and draws
// the screen whatever the release, its tests holding it to the toolkit's own
// drawing on these. Each was written against the sources of wxWidgets 3.2.2
// (Debian 12) and 3.2.8 (Debian 13).
constexpr bool toolkitInsidesKnown(int major, int minor, int release)
{
    return major == 3 && minor == 2 && (release == 2 || release == 8);
}

// This build's toolkit.
constexpr bool kToolkitInsidesKnown =
    toolkitInsidesKnown(wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
