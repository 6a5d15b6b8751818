#include "page_fonts.h"

// The toolkit's fixed-pitch family names the font fully here.
wxFont pageFont(PageFont font)
{
    return wxFont(fontPoints(font), wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL,
                  fontIsBold(font) ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false, wxEmptyString,
                  wxFONTENCODING_DEFAULT);
}
