#pragma once

#include "model_parameters.h"
#include "random_source.h"
#include "spectrum_statistics.h"

// The statistics computed the plain way, from the formulas and none of the
// model's own routines: the display range and the dipole gain written out
// again, one logarithm per noise sample and one sine per step of every band
// sum. The program's faster form must print the same figures; tests and the
// benchmark compare the two.
SpectrumStatistics computeStatisticsDirect(const ModelParameters& parameters, RandomSource& random);
