#include "my_app.h"

#include "app_version.h"
#include "clipboard_export.h"
#include "command_line.h"
#include "command_line_run.h"
#include "command_outputs.h"
#include "my_frame.h"
#include "parent_console.h"
#include "picture_format.h"
#include "program_random.h"
#include "toolkit_assert.h"
#include "usage_text.h"

#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWindowWidth = 980;
constexpr int kWindowHeight = 755;

bool printed(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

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

// The command line is read here, before the toolkit starts: help, the
// version, a bad command line and everything done without a window need
// no display. The window gets the program's name alone.
//
// Debug and trace messages are dropped (among them GTK's refusal of the
// plain arrow keys as menu accelerators, which the frame handles itself).
// A toolkit assertion is silent in a release build; test and sanitizer
// builds abort on it with its message (the build option
// ORVANE_TOOLKIT_ASSERTS), so that it fails a test instead of hanging it
// behind a modal box.
int main(int argc, char** argv)
{
    useParentConsole();
    const std::variant<CommandLine, UsageError> parsed =
        parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return commandFailure(kUsageErrorStatus, error->message);
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    if (line.help)
        return printed(usageText(pictureExtensions())) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (line.version)
        return printed(versionText(kProjectVersion)) ? EXIT_SUCCESS : EXIT_FAILURE;

    wxSetAssertHandler(ORVANE_ABORT_ON_TOOLKIT_ASSERT ? abortOnToolkitAssert : nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    // Once, before the first drawing; without a seed the generator starts
    // as a never-seeded rand() does.
    startProgramRandom(line.seed);
    if (line.withoutWindow())
        return runWithoutWindow(line, argv[0]);

    MyApp::setStart(line.parameters, line.seed);
    // Until the window starts, the toolkit's own complaints (a timestamped
    // "Unable to initialize GTK+" where there is no display) are held
    // back: the program says what went wrong in its own one line.
    wxLog::EnableLogging(false);
    int toolkitArgumentCount = 1;
    char* toolkitArguments[] = {argv[0], nullptr};
    const int status = wxEntry(toolkitArgumentCount, toolkitArguments);
    if (!MyApp::started()) {
        return commandFailure(kFailureStatus, "no display to open the window on; --export, "
                                              "--figures and --trace need none");
    }
    return status;
}

wxIMPLEMENT_APP_NO_MAIN(MyApp);
