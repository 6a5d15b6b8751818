#pragma once

#include <wx/app.h>

class MyApp : public wxApp {
public:
    // Answers a help request before the toolkit opens the display, so that
    // it works where there is no display at all.
    bool Initialize(int& argumentCount, wxChar** arguments) override;

    bool OnInit() override;

    // Hands the copied picture to a clipboard manager, where there is one,
    // so that it outlives the program.
    int OnExit() override;

    // Shows the usage as the toolkit does, and remembers that it was asked
    // for, so that the program can end with success instead of failure.
    bool OnCmdLineHelp(wxCmdLineParser& parser) override;

    static bool helpWasShown;

private:
    bool isHelpRequest(int argumentCount, wxChar** arguments);
};
