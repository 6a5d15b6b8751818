#pragma once

#include "model_parameters.h"

#include <wx/app.h>

class MyApp : public wxApp {
public:
    // The values the window starts with, from the command line.
    static void setStartParameters(const ModelParameters& parameters);

    bool OnInit() override;

    // Hands the copied picture to a clipboard manager, where there is one,
    // so that it outlives the program.
    int OnExit() override;

private:
    static ModelParameters startParameters;
};
