#pragma once

#include "page_snapshot.h"

#include <wx/bitmap.h>

#include <optional>

// The snapshot's page drawn into a bitmap of its extent, at its pixel
// scale, as the screen draws it; the raster formats encode it.
std::optional<wxBitmap> drawPageBitmap(const PageSnapshot& snapshot);
