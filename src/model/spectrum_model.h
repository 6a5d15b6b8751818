#pragma once

#include "model_parameters.h"
#include "random_source.h"
#include "spectrum_statistics.h"

// The figures of one drawing, in this order: display range, noise
// statistics (exactly 1,000,000 draws from `random`), band power, dipole.
SpectrumStatistics computeStatistics(const ModelParameters& parameters, RandomSource& random);

// Signal power, scale top and bottom, band geometry and noise scale.
void computeDisplayRange(const ModelParameters& parameters, SpectrumStatistics& statistics);

// Draws the noise samples and fills the noise detector readings of the
// statistics, Ne(B) among them. Needs the noise scale from
// computeDisplayRange.
void sampleNoise(const ModelParameters& parameters, RandomSource& random,
                 SpectrumStatistics& statistics);

// sinc^2 integrals inside and beyond the half band, the fractions, Pe(B),
// Post and S/N. Needs the display range and Ne(B).
void computeBandPower(SpectrumStatistics& statistics);

// Gain of a half-wave dipole; the same at every drawing.
void computeDipoleGain(SpectrumStatistics& statistics);
