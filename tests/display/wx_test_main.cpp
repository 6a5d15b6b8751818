// Runs the page tests inside an initialised toolkit (on the X display that
// the test script provides) and turns toolkit assertions into failures.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

namespace {

class PageTestApp : public wxApp {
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
        return RUN_ALL_TESTS();  // test discovery needs no display

    wxApp::SetInstance(new PageTestApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    // Log to stderr instead of message boxes that would wait for a click.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(failOnToolkitAssert);
    wxInitAllImageHandlers();

    const int status = RUN_ALL_TESTS();
    wxEntryCleanup();
    return status;
}
