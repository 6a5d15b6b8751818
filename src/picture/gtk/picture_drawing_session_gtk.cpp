#include "picture_drawing_session.h"

#include "known_toolkit.h"
#include "page_fonts.h"

#include <wx/app.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/init.h>

namespace {

// The toolkit gives every device context its default GUI font, which GTK
// reads from a widget's style, which needs a display. The stock font is
// set before any device asks for it, as the toolkit's own cache keeps it.
// Only on the releases whose stock objects were read for it
// (known_toolkit.h); elsewhere nothing is drawn without a display.
class StockFontWithoutDisplay : public wxStockGDI {
public:
    static bool set()
    {
        if (!kToolkitInsidesKnown)
            return false;
        if (ms_stockObject[FONT_NORMAL] == nullptr)
            ms_stockObject[FONT_NORMAL] = new wxFont(pageFont(PageFont::text));
        return true;
    }
};

}  // namespace

// The base alone, never GTK's display: a console application object
// stands in for the window's.
PictureDrawingSession::PictureDrawingSession(const char* programName)
{
    wxAppConsole::SetInstance(new wxAppConsole);
    int argumentCount = 1;
    char* arguments[] = {const_cast<char*>(programName), nullptr};
    ok_ = wxEntryStart(argumentCount, arguments) && StockFontWithoutDisplay::set();
}

PictureDrawingSession::~PictureDrawingSession()
{
    wxEntryCleanup();
}
