#pragma once

#include "model_parameters.h"
#include "page_text.h"
#include "spectrum_statistics.h"

#include <array>

// The title line, in the title font; it ends in a blank.
PageText pageTitle();

constexpr int kPanelTextCount = 16;

// The captions and figure lines of the statistics panel, in drawing
// order. The blanks inside the labels line the "=" signs up in a
// fixed-pitch font.
std::array<PageText, kPanelTextCount> statisticsPanelTexts(const ModelParameters& parameters,
                                                           const SpectrumStatistics& statistics);
