#pragma once

#include <wx/string.h>

#include <memory>

class wxDC;

// The toolkit's SVG device writing to `fileName` (empty: writing nothing,
// for the bounds of a drawing alone). Null where the toolkit cannot measure
// texts for it.
std::unique_ptr<wxDC> makeSvgDevice(const wxString& fileName);
