#pragma once

#include <wx/version.h>

// The toolkit releases whose insides some of this program repeats: the
// cairo speed paths (its pens, text layout and DrawText), the SVG device
// that measures texts without a screen, and the stock font set before a
// drawing without a display. Each was written against the sources of
// wxWidgets 3.2.2 (Debian 12) and 3.2.8 (Debian 13), and the tests hold it
// to the toolkit's own drawing on both. On any other release that code
// stays out and the toolkit's plain calls are used.
constexpr bool toolkitInsidesKnown(int major, int minor, int release)
{
    return major == 3 && minor == 2 && (release == 2 || release == 8);
}

// This build's toolkit.
constexpr bool kToolkitInsidesKnown =
    toolkitInsidesKnown(wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
