/*
 * Lays out the text above the plot frame: each line is a finished string with the position of its
 * top-left corner. The numbers come from panelFigures and are looked up by name, so the order of
 * the texts here need not follow the order of the figures there. Nothing is drawn; the caller gets
 * the strings and their places.
 */
#include "panel_layout.h"

#include "model_constants.h"
#include "panel_figures.h"

namespace {

// The panel's columns, and its five rows below the title, a text line
// apart.
constexpr int kCaptionX = 28;
constexpr int kSignalColumnX = 100;
constexpr int kPowerColumnX = 440;
constexpr int kNoiseColumnX = 610;
constexpr int kTitleY = 15;
// Rows count from 1: row 1 is at 40 and row 5 at 40 + 4 * 15 = 100, which keeps the last line
// above the plot frame's top at 140.
constexpr int rowY(int row)
{
    return 40 + (row - 1) * kTextLineUnits;
}
constexpr int kRow1Y = rowY(1), kRow2Y = rowY(2), kRow3Y = rowY(3), kRow4Y = rowY(4),
              kRow5Y = rowY(5);

}  // namespace

PageText pageTitle()
{
    return {"BPSK 10Mb/s signal with added white noise ", kCaptionX, kTitleY};
}

std::array<PageText, kPanelTextCount> statisticsPanelTexts(const ModelParameters& parameters,
                                                           const SpectrumStatistics& statistics)
{
    using F = PanelFigure;
    const PanelFigures f = panelFigures(parameters, statistics);
    // The widths in the formats are minimums: the default amplitude of 0.001 V prints as 1.00,
    // padded to five characters, while a number wider than its field pushes the rest of its line
    // to the right.
    return {{
        {"signal:", kCaptionX, kRow1Y},
        {formatText("A = %5.2f mV (%4.1f ohm), No = %6.1f dBm/Hz", f[F::amplitude],
                    model::kLoadOhms, f[F::noiseDensity]),
         kSignalColumnX, kRow1Y},
        {formatText("Ref = %5.1f dBm, B = %5.1f MHz", f[F::scaleTop], f[F::bandwidth]),
         kSignalColumnX, kRow2Y},
        {"razmerje:", kCaptionX, kRow3Y},
        {formatText("P(+-B/2)/Ptot = %5.2f dB (%4.2f %%)", f[F::inBandFractionDb],
                    f[F::inBandFractionPercent]),
         kSignalColumnX, kRow3Y},
        {formatText("Post/Ptot     = %5.2f dB (%4.2f %%)", f[F::outOfBandFractionDb],
                    f[F::outOfBandFractionPercent]),
         kSignalColumnX, kRow4Y},
        {formatText("Ne(B) = %6.2f dBm", f[F::noiseInBand]), kPowerColumnX, kRow1Y},
        {formatText("Pe    = %6.2f dBm", f[F::signalPower]), kPowerColumnX, kRow2Y},
        {formatText("Pe(B) = %6.2f dBm", f[F::inBandPower]), kPowerColumnX, kRow3Y},
        {formatText("Post  = %6.2f dBm", f[F::outOfBandPower]), kPowerColumnX, kRow4Y},
        {formatText("S/N   = %6.2f dB", f[F::signalToNoise]), kPowerColumnX, kRow5Y},
        {formatText("(G dipola)    = %5.3f dBi (%8.6f)", f[F::dipoleGainDbi], f[F::dipoleGain]),
         kNoiseColumnX, kRow1Y},
        {formatText("Neff   = %6.2f dBm", f[F::noiseEff]), kNoiseColumnX, kRow2Y},
        {formatText("Nmax   = %6.2f dBm (eff/max%6.2f dB)", f[F::noiseMax], f[F::effToMax]),
         kNoiseColumnX, kRow3Y},
        {formatText("<Nlin> = %6.2f dBm (lin/eff%6.2f dB)", f[F::noiseMeanLin], f[F::linToEff]),
         kNoiseColumnX, kRow4Y},
        {formatText("<Nlog> = %6.2f dBm (log/eff%6.2f dB)", f[F::noiseMeanLog], f[F::logToEff]),
         kNoiseColumnX, kRow5Y},
    }};
}
