#pragma once

#include "model_parameters.h"
#include "spectrum_statistics.h"

#include <array>
#include <cstddef>

// One figure of the panel: its label there, its unit, its value.
struct Figure {
    const char* name;
    const char* unit;
    double value;
    // The settings (A, No, B) are printed as a user gives them
    // (settingNumberText): a key-reached B of 5 MHz is 4.999999999999998 in
    // binary. Every other figure is printed exactly.
    bool setting = false;
};

// The panel's figures, in its order of reading; the panel's lines and the
// figures report both read them from here.
enum class PanelFigure {
    amplitude,
    noiseDensity,
    scaleTop,
    bandwidth,
    inBandFractionDb,
    inBandFractionPercent,
    outOfBandFractionDb,
    outOfBandFractionPercent,
    noiseInBand,
    signalPower,
    inBandPower,
    outOfBandPower,
    signalToNoise,
    dipoleGainDbi,
    dipoleGain,
    noiseEff,
    noiseMax,
    effToMax,
    noiseMeanLin,
    linToEff,
    noiseMeanLog,
    logToEff,
    count
};

constexpr std::size_t kPanelFigureCount = static_cast<std::size_t>(PanelFigure::count);

struct PanelFigures {
    std::array<Figure, kPanelFigureCount> all;

    double operator[](PanelFigure which) const
    {
        return all[static_cast<std::size_t>(which)].value;
    }
};

// Every figure the panel shows for these parameters and statistics.
PanelFigures panelFigures(const ModelParameters& parameters, const SpectrumStatistics& statistics);
