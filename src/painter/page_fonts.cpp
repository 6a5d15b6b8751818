#include "page_fonts.h"

// The toolkit's fixed-pitch family names the font fully here.
wxFont pageFont(int points, wxFontWeight weight)
{
    return wxFont(points, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, weight, false, wxEmptyString,
                  wxFONTENCODING_DEFAULT);
}
