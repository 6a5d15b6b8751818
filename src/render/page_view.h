#pragma once

#include "model_parameters.h"

#include <wx/gdicmn.h>

// The page as a window shows it, for drawing it once more as a picture:
// the parameters and how far the view is scrolled.
struct PageView {
    ModelParameters parameters;
    wxPoint scroll{0, 0};
};
