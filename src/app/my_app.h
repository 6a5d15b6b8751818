#pragma once

#include "model_parameters.h"

#include <wx/app.h>

class MyApp : public wxApp {
public:
    // The values the window starts with, from the command line.
    static void setStartParameters(const ModelParameters& parameters);

    // Whether the toolkit started and the window was begun: not where
    // there is no display.
    static bool started();

    bool OnInit() override;

    // Hands the copied picture to a clipboard manager, where there is one,
    // so that it outlives the program.
    int OnExit() override;

private:
    static ModelParameters startParameters;
    static bool started_;
};
