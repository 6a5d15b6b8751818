#pragma once

#include "page_text.h"

#include <vector>

// A level of the grid: its line height and, every 10 dB, the label drawn
// on both sides of the frame.
struct LevelGridLine {
    int y = 0;
    bool labelled = false;
    PageText leftLabel;
    PageText rightLabel;
};

// A frequency tick line, every 5 MHz; every other one carries its label.
struct FrequencyTick {
    int x = 0;
    bool labelled = false;
    PageText label;
};

// Everything the axes show for one scale. Worked out once per drawing and
// drawn in every pass.
struct AxisLayout {
    std::vector<LevelGridLine> levelLines;
    std::vector<FrequencyTick> frequencyTicks;
};

AxisLayout layOutAxes(double scaleTopDbm, double scaleBottomDbm);
