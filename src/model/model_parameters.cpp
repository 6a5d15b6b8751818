#include "model_parameters.h"

#include "model_constants.h"
#include "portable_maths.h"

using namespace model;

// Amplitude and noise store the stepped value first and clamp it after;
// the bandwidth tests the old value before stepping, so it can end a
// fraction of a step beyond its bound.

bool ModelParameters::dynamic() const
{
    return passCount > kPassCountStatic;
}

void ModelParameters::decreaseAmplitude()
{
    amplitude = amplitude / maths::pow(10.0, 0.05);
    if (amplitude < kAmplitudeMinVolts)
        amplitude = kAmplitudeMinVolts;
}

void ModelParameters::increaseAmplitude()
{
    amplitude = maths::pow(10.0, 0.05) * amplitude;
    if (amplitude > kAmplitudeMaxVolts)
        amplitude = kAmplitudeMaxVolts;
}

void ModelParameters::decreaseNoise()
{
    noiseDensity = noiseDensity / maths::pow(10.0, 0.1);
    if (noiseDensity < kNoiseDensityTestWattsPerHz)
        noiseDensity = kNoiseDensityMinWattsPerHz;
}

void ModelParameters::increaseNoise()
{
    noiseDensity = maths::pow(10.0, 0.1) * noiseDensity;
    if (noiseDensity > kNoiseDensityMaxWattsPerHz)
        noiseDensity = kNoiseDensityMaxWattsPerHz;
}

void ModelParameters::decreaseBandwidth()
{
    if (bandwidth > kBandwidthStep)
        bandwidth = bandwidth - kBandwidthStep;
    else
        bandwidth = kBandwidthStep;
    // Steps up and down accumulate rounding, so the value can sit a hair
    // above the bound and then step to almost nothing: a band with no whole
    // degree in it, whose power share is -inf dB. Such a step lands on the
    // bound instead; a value a step's rounding below it stays as it is.
    if (bandwidth < kBandwidthStep / 2)
        bandwidth = kBandwidthStep;
}

void ModelParameters::increaseBandwidth()
{
    if (bandwidth < kBandwidthMax)
        bandwidth = bandwidth + kBandwidthStep;
    else
        bandwidth = kBandwidthMax;
}

void ModelParameters::toggleAutoScale()
{
    autoScale = autoScale == 1 ? 0 : 1;
}

void ModelParameters::toggleDynamic()
{
    passCount = dynamic() ? kPassCountStatic : kPassCountDynamic;
}
