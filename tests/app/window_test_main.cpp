// Runs the window tests inside a started toolkit, as the program runs. The
// toolkit is left alone while the tests are only listed, so that listing
// them needs no display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "The toolkit did not start: the window tests need a display.\n");
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    wxEntryCleanup();
    return status;
}
