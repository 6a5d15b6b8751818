#pragma once

#include "page_painter.h"

#include <wx/font.h>

// The toolkit's font for one of the page's: a fixed-pitch one, so that the
// padded labels and the "=" columns line up on the screen and in every
// picture.
wxFont pageFont(PageFont font);
