/*
 * Runs the steps in order, as the noise needs its scale and the band power needs Ne(B).
 */
#include "spectrum_model.h"

SpectrumStatistics computeStatistics(const ModelParameters& parameters, RandomSource& random)
{
    SpectrumStatistics statistics;
    computeDisplayRange(parameters, statistics);
    sampleNoise(parameters, random, statistics);
    computeBandPower(statistics);
    computeDipoleGain(statistics);
    return statistics;
}
