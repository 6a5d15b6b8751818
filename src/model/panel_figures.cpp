/*
 * Gathers the settings and the results of one drawing into a single table, changing only units on
 * the way, so the statistics must already be filled in.
 */
#include "panel_figures.h"

#include "units.h"

using namespace units;

// Rows meet their enum entries by position alone: two swapped rows still compile and give each
// lookup the other's value. The default bandwidth of 1.0 becomes 1.0 * 10 = 10 MHz.
PanelFigures panelFigures(const ModelParameters& p, const SpectrumStatistics& s)
{
    // In the order of PanelFigure.
    return {{{
        {"A", "mV", voltsToMillivolts(p.amplitude), true},
        {"No", "dBm/Hz", wattsPerHzToDbmPerHz(p.noiseDensity), true},
        {"Ref", "dBm", s.scaleTopDbm},
        {"B", "MHz", bandwidthToMhz(p.bandwidth), true},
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
