#pragma once

// Every figure computed for one drawing of the page. Filled by
// computeStatistics, read by the drawing; nothing in it outlives the drawing.
struct SpectrumStatistics {
    // Display range and band geometry.
    double signalPowerDbm = 0;  // Pe
    double scaleTopDbm = 0;     // Ref
    double scaleBottomDbm = 0;
    double halfBandDegrees = 0;
    int halfBandSteps = 0;  // whole one-degree steps in the half band
    double halfBandRadians = 0;
    double noiseScaleWatts = 0;  // noise power in 10 MHz

    // Noise detector readings.
    double noiseRmsWatts = 0;
    double noiseMaxWatts = 0;
    double noiseMeanLinWatts = 0;
    double noiseMeanLogDbm = 0;  // <Nlog>
    double noiseEffDbm = 0;      // Neff
    double noiseMaxDbm = 0;      // Nmax
    double noiseMeanLinDbm = 0;  // <Nlin>
    double effToMaxDb = 0;
    double linToEffDb = 0;
    double logToEffDb = 0;
    double noiseInBandDbm = 0;  // Ne(B)

    // Signal power inside and outside the IF band.
    double inBandIntegral = 0;
    double outOfBandIntegral = 0;
    double inBandFraction = 0;
    double outOfBandFraction = 0;
    double inBandFractionDb = 0;
    double outOfBandFractionDb = 0;
    double inBandPowerDbm = 0;     // Pe(B)
    double outOfBandPowerDbm = 0;  // Post
    double snrDb = 0;              // S/N

    double dipoleGain = 0;
    double dipoleGainDbi = 0;
};
