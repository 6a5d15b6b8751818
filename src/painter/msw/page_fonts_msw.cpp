#include "page_fonts.h"

#include <wx/fontutil.h>

#include <windows.h>

// The toolkit asks GDI for the modern family at DEFAULT_PITCH, and a
// metafile records just that, with no face name: a reader that picks its
// own font for it may pick a proportional one and break the columns.
// FIXED_PITCH says what the page needs to every reader.
wxFont pageFont(PageFont font)
{
    const wxFont modern(fontPoints(font), wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL,
                        fontIsBold(font) ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false,
                        wxEmptyString, wxFONTENCODING_DEFAULT);
    wxNativeFontInfo info = *modern.GetNativeFontInfo();
    info.lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    return wxFont(info);
}
