#include "my_app.h"

#include "clipboard_export.h"
#include "my_frame.h"
#include "toolkit_assert.h"

#include <wx/cmdline.h>
#include <wx/log.h>
#include <wx/msgout.h>

namespace {

constexpr int kWindowWidth = 980;
constexpr int kWindowHeight = 755;

class SilentMessageOutput : public wxMessageOutput {
public:
    void Output(const wxString&) override {}
};

}  // namespace

bool MyApp::helpWasShown = false;

bool MyApp::Initialize(int& argumentCount, wxChar** arguments)
{
    if (isHelpRequest(argumentCount, arguments)) {
        helpWasShown = true;
        return false;
    }
    return wxApp::Initialize(argumentCount, arguments);
}

// Reads the command line with the toolkit's own standard options. Only a
// clean help request is answered here; everything else, the toolkit's
// complaints about a bad command line included, waits for the normal
// parse, after GTK has taken out the options that are its own (--display).
bool MyApp::isHelpRequest(int argumentCount, wxChar** arguments)
{
    wxCmdLineParser parser(argumentCount, arguments);
    OnInitCmdLine(parser);

    SilentMessageOutput silent;
    wxMessageOutput* const previous = wxMessageOutput::Set(&silent);
    const int outcome = parser.Parse(false);
    wxMessageOutput::Set(previous);

    constexpr int kHelpRequested = -1;
    if (outcome != kHelpRequested)
        return false;
    OnCmdLineHelp(parser);
    return true;
}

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

int MyApp::OnExit()
{
    keepClipboardAfterExit();
    return wxApp::OnExit();
}

bool MyApp::OnCmdLineHelp(wxCmdLineParser& parser)
{
    helpWasShown = true;
    return wxApp::OnCmdLineHelp(parser);
}

// Debug and trace messages are dropped (among them GTK's refusal of the
// plain arrow keys as menu accelerators, which the frame handles itself).
// A toolkit assertion is silent in a release build; test and sanitizer
// builds abort on it with its message (the build option
// ORVANE_TOOLKIT_ASSERTS), so that it fails a test instead of hanging it
// behind a modal box.
int main(int argc, char** argv)
{
    wxSetAssertHandler(ORVANE_ABORT_ON_TOOLKIT_ASSERT ? abortOnToolkitAssert : nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    const int status = wxEntry(argc, argv);
    return MyApp::helpWasShown ? 0 : status;
}

wxIMPLEMENT_APP_NO_MAIN(MyApp);
