#pragma once

#include "model_parameters.h"
#include "random_source.h"

#include <memory>
#include <optional>

// What the window showed at its last paint, with all it takes to work that
// very drawing out again: the page, the paint's draws from its first, and
// the seed where the paint was the seeded run's first drawing.
struct ShownPage {
    ModelParameters parameters;
    std::unique_ptr<RandomSource> draws;
    std::optional<unsigned> seed;
};
