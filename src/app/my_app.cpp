#include "my_app.h"

#include "my_frame.h"

#include <wx/cmdline.h>
#include <wx/log.h>

namespace {

constexpr int kWindowWidth = 980;
constexpr int kWindowHeight = 755;

}  // namespace

bool MyApp::OnInit()
{
    // Parses the toolkit's standard options (help, verbose); false for a
    // rejected command line or a help request.
    if (!wxApp::OnInit())
        return false;
    auto* frame = new MyFrame(wxSize(kWindowWidth, kWindowHeight));
    frame->Show(true);
    return true;
}

bool MyApp::helpWasShown = false;

bool MyApp::OnCmdLineHelp(wxCmdLineParser& parser)
{
    helpWasShown = true;
    return wxApp::OnCmdLineHelp(parser);
}

// Release settings: toolkit assertions stay silent and debug and trace
// messages are dropped.
int main(int argc, char** argv)
{
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    const int status = wxEntry(argc, argv);
    return MyApp::helpWasShown ? 0 : status;
}

wxIMPLEMENT_APP_NO_MAIN(MyApp);
