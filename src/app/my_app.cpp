#include "my_app.h"

#include "clipboard_export.h"
#include "command_outputs.h"
#include "my_frame.h"
#include "program_random.h"
#include "toolkit_assert.h"
#include "window_entry.h"

#include <wx/log.h>

namespace {

constexpr int kWindowWidth = 980;
constexpr int kWindowHeight = 755;

}  // namespace

ModelParameters MyApp::startParameters;
std::optional<unsigned> MyApp::startSeed;

void MyApp::setStart(const ModelParameters& parameters, std::optional<unsigned> seed)
{
    startParameters = parameters;
    startSeed = seed;
}

bool MyApp::started_ = false;

bool MyApp::started()
{
    return started_;
}

bool MyApp::OnInit()
{
    started_ = true;
    wxLog::EnableLogging(true);
    if (!wxApp::OnInit())
        return false;
    auto* frame = new MyFrame(wxSize(kWindowWidth, kWindowHeight), startParameters, startSeed);
    frame->Show(true);
    return true;
}

int MyApp::OnExit()
{
    keepClipboardAfterExit();
    return wxApp::OnExit();
}

// The window, started from the command line's values. Debug and trace
// messages are dropped (among them GTK's refusal of the plain arrow keys
// as menu accelerators, which the frame handles itself). A toolkit
// assertion is silent in a release build; test and sanitizer builds abort
// on it with its message (the build option ORVANE_TOOLKIT_ASSERTS), so
// that it fails a test instead of hanging it behind a modal box.
extern "C" int orvaneRunWindow(const WindowStart* start)
{
    wxSetAssertHandler(ORVANE_ABORT_ON_TOOLKIT_ASSERT ? abortOnToolkitAssert : nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    // Once, before the first drawing; without a seed the generator starts
    // as a never-seeded rand() does.
    startProgramRandom(start->seed);
    MyApp::setStart(start->parameters, start->seed);
    // Until the window starts, the toolkit's own complaints (a timestamped
    // "Unable to initialize GTK+" where there is no display) are held
    // back: the program says what went wrong in its own one line. The
    // window gets the program's name alone.
    wxLog::EnableLogging(false);
    int toolkitArgumentCount = 1;
    char* toolkitArguments[] = {const_cast<char*>(start->programName), nullptr};
    const int status = wxEntry(toolkitArgumentCount, toolkitArguments);
    if (!MyApp::started()) {
        return commandFailure(kFailureStatus, "no display to open the window on; --export, "
                                              "--figures and --trace need none");
    }
    return status;
}

wxIMPLEMENT_APP_NO_MAIN(MyApp);
