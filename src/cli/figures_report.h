#pragma once

#include "model_parameters.h"
#include "spectrum_statistics.h"

#include <optional>
#include <string>
#include <vector>

// One figure of the panel: its label there, its unit, its value.
struct Figure {
    const char* name;
    const char* unit;
    double value;
    // The settings (A, No, B) are printed to 12 significant digits, as a
    // user gives them: a key-reached B of 5 MHz is 4.999999999999998 in
    // binary. Every other figure is printed exactly.
    bool setting = false;
};

// Every figure the panel shows for these parameters and statistics, in the
// panel's order of reading.
std::vector<Figure> panelFigures(const ModelParameters& parameters,
                                 const SpectrumStatistics& statistics);

// The figures with the settings they were computed for, as a JSON object;
// numbers in their shortest exact form, the settings to 12 digits.
std::string figuresAsJson(const ModelParameters& parameters, std::optional<unsigned> seed,
                          const std::vector<Figure>& figures);

// The same as a CSV header line and one row, for sweeps.
std::string figuresAsCsv(const ModelParameters& parameters, std::optional<unsigned> seed,
                         const std::vector<Figure>& figures);
