// The main of every test that needs the toolkit: it starts the toolkit (on
// the X display the test run provides) and turns a toolkit assertion into a
// failure of the test that set it off. Only listing the tests leaves the
// toolkit alone, so that test discovery needs no display.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

namespace {

class ToolkitTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void failOnToolkitAssert(const wxString& file, int line, const wxString& function,
                         const wxString& condition, const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << function.utf8_str() << ": "
                                          << condition.utf8_str() << " " << message.utf8_str();
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new ToolkitTestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "The toolkit did not start: these tests need a display.\n");
        return 1;
    }
    // Log to stderr instead of message boxes that would wait for a click,
    // and leave out debug and trace messages, as the program does.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Info);
    wxSetAssertHandler(failOnToolkitAssert);
    wxInitAllImageHandlers();

    const int status = RUN_ALL_TESTS();
    wxEntryCleanup();
    return status;
}
