/*
 * Turns a level scale into page positions for the grid and its labels: levels step up from the
 * scale's bottom, while the frequency ticks are the same for any scale. Heights come from the page
 * geometry, so the grid shares the mapping the trace samples use.
 */
#include "plot_frame_layout.h"

#include "page_geometry.h"

namespace {

constexpr int kGridStepDb = 5;
constexpr int kLabelledLevelStepDb = 10;
constexpr int kLevelLabelRaiseUnits = 7;
constexpr int kLeftLevelLabelX = 20;
constexpr int kRightLevelLabelX = 860;

constexpr int kFirstTickMhz = -45;
constexpr int kLastTickMhz = 15;
constexpr int kTickStepMhz = 5;
constexpr int kFrequencyLabelShiftX = -10;  // from the tick line
constexpr int kFrequencyLabelY = 628;

}  // namespace

AxisLayout layOutAxes(double scaleTopDbm, double scaleBottomDbm)
{
    AxisLayout layout;

    // Whole dBm, truncated toward zero.
    const int bottomLevel = static_cast<int>(scaleBottomDbm);
    const int topLevel = static_cast<int>(scaleTopDbm);
    // Steps count from the bottom, not from a multiple of 5: a bottom of -95 gives -95, -90, -85
    // and labels -90, whereas from -93 no level is divisible by 10 and none is labelled.
    for (int level = bottomLevel; level <= topLevel; level += kGridStepDb) {
        LevelGridLine line;
        line.y = page::yOffsetToY(page::levelToYOffset(level, scaleTopDbm));
        if (level % kLabelledLevelStepDb == 0) {
            const std::string label = formatText("%3d", level);
            const int labelY = line.y - kLevelLabelRaiseUnits;
            line.labelled = true;
            line.rightLabel = {label, kRightLevelLabelX, labelY};
            line.leftLabel = {label, kLeftLevelLabelX, labelY};
        }
        layout.levelLines.push_back(line);
    }

    int tick = 0;
    for (int frequencyMhz = kFirstTickMhz; frequencyMhz <= kLastTickMhz;
         frequencyMhz += kTickStepMhz, ++tick) {
        FrequencyTick frequencyTick;
        frequencyTick.x = page::xOffsetToX(page::tickXOffset(tick));
        // Tick 0 is -45 MHz, so the odd ticks are the multiples of ten, -40 to 10.
        if (tick % 2 == 1) {
            frequencyTick.labelled = true;
            frequencyTick.label = {formatText("%2d", frequencyMhz),
                                   frequencyTick.x + kFrequencyLabelShiftX, kFrequencyLabelY};
        }
        layout.frequencyTicks.push_back(frequencyTick);
    }
    return layout;
}
