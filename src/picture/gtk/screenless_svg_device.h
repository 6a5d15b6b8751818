#pragma once

#include <wx/string.h>

#include <memory>

class wxDC;

// The toolkit's SVG device with its texts measured on a bitmap's cairo
// context instead of the screen, which it asks for every text's extent and
// which does not exist without a display. Only on the toolkit releases whose
// SVG device was read for it (known_toolkit.h): it uses its owner only as a
// device context and measures texts only through the three functions this
// replaces. Null on any other release.
std::unique_ptr<wxDC> makeScreenlessSvgDevice(const wxString& fileName);
