#pragma once

#include "model_parameters.h"

#include <wx/app.h>

#include <optional>

class MyApp : public wxApp {
public:
    // The values the window starts with, and the seed of its draws if
    // given, from the command line.
    static void setStart(const ModelParameters& parameters, std::optional<unsigned> seed);

    // Whether the toolkit started and the window was begun: not where
    // there is no display.
    static bool started();

    bool OnInit() override;

    // Hands the copied picture to a clipboard manager, where there is one,
    // so that it outlives the program.
    int OnExit() override;

private:
    static ModelParameters startParameters;
    static std::optional<unsigned> startSeed;
    static bool started_;
};
