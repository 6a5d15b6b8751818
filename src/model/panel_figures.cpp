/*
 * Gathers the model's parameters and computed statistics into the one ordered table that the panel
 * and the report read. The three settings take label, unit and conversion from the settings table;
 * the other rows are written out here.
 */
#include "panel_figures.h"

#include "settings.h"
#include "units.h"

using namespace units;

namespace {

// The final true marks the value for printing with settingNumberText's rounding.
Figure settingFigure(const NumberSetting& setting, const ModelParameters& parameters)
{
    return {setting.symbol, setting.unit, setting.inUnit(parameters), true};
}

}  // namespace

PanelFigures panelFigures(const ModelParameters& p, const SpectrumStatistics& s)
{
    // The names bind by position, so they rely on numberSettings() keeping the order A, No, B. A
    // row missing below would still compile, leaving a last figure with a null name.
    const auto& [amplitude, noise, bandwidth] = numberSettings();
    // In the order of PanelFigure.
    return {{{
        settingFigure(amplitude, p),
        settingFigure(noise, p),
        {"Ref", "dBm", s.scaleTopDbm},
        settingFigure(bandwidth, p),
        {"P(+-B/2)/Ptot", "dB", s.inBandFractionDb},
        {"P(+-B/2)/Ptot", "%", fractionToPercent(s.inBandFraction)},
        {"Post/Ptot", "dB", s.outOfBandFractionDb},
        {"Post/Ptot", "%", fractionToPercent(s.outOfBandFraction)},
        {"Ne(B)", "dBm", s.noiseInBandDbm},
        {"Pe", "dBm", s.signalPowerDbm},
        {"Pe(B)", "dBm", s.inBandPowerDbm},
        {"Post", "dBm", s.outOfBandPowerDbm},
        {"S/N", "dB", s.snrDb},
        {"G dipola", "dBi", s.dipoleGainDbi},
        {"G dipola", "", s.dipoleGain},
        {"Neff", "dBm", s.noiseEffDbm},
        {"Nmax", "dBm", s.noiseMaxDbm},
        {"eff/max", "dB", s.effToMaxDb},
        {"<Nlin>", "dBm", s.noiseMeanLinDbm},
        {"lin/eff", "dB", s.linToEffDb},
        {"<Nlog>", "dBm", s.noiseMeanLogDbm},
        {"log/eff", "dB", s.logToEffDb},
    }}};
}
