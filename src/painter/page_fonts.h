#pragma once

#include <wx/font.h>

// The page's font at `points`: a fixed-pitch one, so that the padded labels
// and the "=" columns line up on the screen and in every picture.
wxFont pageFont(int points, wxFontWeight weight);
