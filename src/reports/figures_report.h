#pragma once

#include "model_parameters.h"
#include "panel_figures.h"

#include <optional>
#include <string>

// The figures with the settings they were computed for, as a JSON object;
// numbers in their shortest exact form, the settings to 12 digits.
std::string figuresAsJson(const ModelParameters& parameters, std::optional<unsigned> seed,
                          const PanelFigures& figures);

// The same as a CSV header line and one row, for sweeps.
std::string figuresAsCsv(const ModelParameters& parameters, std::optional<unsigned> seed,
                         const PanelFigures& figures);
