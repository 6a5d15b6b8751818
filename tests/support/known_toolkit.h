#pragma once

#include <wx/version.h>

// The toolkit releases whose cairo drawing (its pens, rectangles, points,
// fonts and text layout) the page's cairo painter (src/cairo) was written
// against: the sources of wxWidgets 3.2.2 (Debian 12) and 3.2.8 (Debian
// 13). The painter draws the screen whatever the release; the tests that
// hold it to the toolkit's own drawing, pixel for pixel, run on these.
constexpr bool toolkitInsidesKnown(int major, int minor, int release)
{
    return major == 3 && minor == 2 && (release == 2 || release == 8);
}

// This build's toolkit.
constexpr bool kToolkitInsidesKnown =
    toolkitInsidesKnown(wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
