#include "picture_drawing_session.h"

#include <wx/app.h>
#include <wx/init.h>

// Windows draws into bitmaps and metafiles without a window; a console
// application object stands in for the window's.
PictureDrawingSession::PictureDrawingSession(const char* programName)
{
    wxAppConsole::SetInstance(new wxAppConsole);
    int argumentCount = 1;
    char* arguments[] = {const_cast<char*>(programName), nullptr};
    ok_ = wxEntryStart(argumentCount, arguments);
}

PictureDrawingSession::~PictureDrawingSession()
{
    wxEntryCleanup();
}
