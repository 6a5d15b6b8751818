#include "panel_layout.h"

#include "model_constants.h"

#include <cmath>

namespace {

// Columns and rows of the panel.
constexpr int kCaptionX = 28;
constexpr int kSignalColumnX = 100;
constexpr int kPowerColumnX = 440;
constexpr int kNoiseColumnX = 610;
constexpr int kRow1Y = 40;
constexpr int kRow2Y = 55;
constexpr int kRow3Y = 70;
constexpr int kRow4Y = 85;
constexpr int kRow5Y = 100;

constexpr int kTitleX = 28;
constexpr int kTitleY = 15;

constexpr double kMillivoltsPerVolt = 1000.0;
constexpr double kMilliwattsPerWatt = 1000.0;
constexpr double kMhzPerBandwidthUnit = 10.0;
constexpr double kPercent = 100.0;

}  // namespace

PageText pageTitle()
{
    return {"BPSK 10Mb/s signal with added white noise ", kTitleX, kTitleY};
}

std::array<PageText, kPanelTextCount> statisticsPanelTexts(const ModelParameters& parameters,
                                                           const SpectrumStatistics& statistics)
{
    const SpectrumStatistics& s = statistics;
    return {{
        {"signal:", kCaptionX, kRow1Y},
        {formatText("A = %5.2f mV (%4.1f ohm), No = %6.1f dBm/Hz",
                    parameters.amplitude * kMillivoltsPerVolt, model::kLoadOhms,
                    10.0 * std::log10(parameters.noiseDensity * kMilliwattsPerWatt)),
         kSignalColumnX, kRow1Y},
        {formatText("Ref = %5.1f dBm, B = %5.1f MHz", s.scaleTopDbm,
                    parameters.bandwidth * kMhzPerBandwidthUnit),
         kSignalColumnX, kRow2Y},
        {"razmerje:", kCaptionX, kRow3Y},
        {formatText("P(+-B/2)/Ptot = %5.2f dB (%4.2f %%)", s.inBandFractionDb,
                    s.inBandFraction * kPercent),
         kSignalColumnX, kRow3Y},
        {formatText("Post/Ptot     = %5.2f dB (%4.2f %%)", s.outOfBandFractionDb,
                    s.outOfBandFraction * kPercent),
         kSignalColumnX, kRow4Y},
        {formatText("Ne(B) = %6.2f dBm", s.noiseInBandDbm), kPowerColumnX, kRow1Y},
        {formatText("Pe    = %6.2f dBm", s.signalPowerDbm), kPowerColumnX, kRow2Y},
        {formatText("Pe(B) = %6.2f dBm", s.inBandPowerDbm), kPowerColumnX, kRow3Y},
        {formatText("Post  = %6.2f dBm", s.outOfBandPowerDbm), kPowerColumnX, kRow4Y},
        {formatText("S/N   = %6.2f dB", s.snrDb), kPowerColumnX, kRow5Y},
        {formatText("(G dipola)    = %5.3f dBi (%8.6f)", s.dipoleGainDbi, s.dipoleGain),
         kNoiseColumnX, kRow1Y},
        {formatText("Neff   = %6.2f dBm", s.noiseEffDbm), kNoiseColumnX, kRow2Y},
        {formatText("Nmax   = %6.2f dBm (eff/max%6.2f dB)", s.noiseMaxDbm, s.effToMaxDb),
         kNoiseColumnX, kRow3Y},
        {formatText("<Nlin> = %6.2f dBm (lin/eff%6.2f dB)", s.noiseMeanLinDbm, s.linToEffDb),
         kNoiseColumnX, kRow4Y},
        {formatText("<Nlog> = %6.2f dBm (log/eff%6.2f dB)", s.noiseMeanLogDbm, s.logToEffDb),
         kNoiseColumnX, kRow5Y},
    }};
}
