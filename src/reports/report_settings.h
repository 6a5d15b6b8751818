#pragma once

#include "model_parameters.h"

#include <optional>
#include <string>

// Every setting of the page a report was worked out for, as a JSON object:
// A, No and B to twelve figures, as a user gives them, with their units in
// their names; auto scale and dynamic; the seed, or null without one. The
// same settings a picture's description names.
std::string settingsAsJson(const ModelParameters& parameters, std::optional<unsigned> seed);
