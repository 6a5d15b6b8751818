#pragma once

#include <wx/app.h>

class MyApp : public wxApp {
public:
    bool OnInit() override;

    // Shows the usage as the toolkit does, and remembers that it was asked
    // for, so that the program can end with success instead of failure.
    bool OnCmdLineHelp(wxCmdLineParser& parser) override;

    static bool helpWasShown;
};
