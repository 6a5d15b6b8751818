#pragma once

#include "drawing_settings.h"
#include "model_parameters.h"

#include <wx/gdicmn.h>

// The page as a window shows it, for drawing it once more as a picture:
// the parameters, how far the view is scrolled, and the drawing settings.
struct PageView {
    ModelParameters parameters;
    wxPoint scroll{0, 0};
    DrawingSettings settings;
};
