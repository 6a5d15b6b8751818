#pragma once

#include "model_parameters.h"
#include "page_geometry.h"
#include "peak_markers.h"
#include "random_source.h"
#include "spectrum_statistics.h"

#include <cstdint>
#include <vector>

// Signal power at a trace point: (sin(theta)/theta * A)^2 / 100 W, with the
// sinc taken as 1 at the carrier.
double traceSignalWatts(double angleRadians, double amplitudeVolts);

// Level of one noisy sample: the draw picks one of 50 noise steps from
// -0.02 to 0.96 times the noise scale.
double traceSampleLevelDbm(int draw, double signalWatts, double noiseScaleWatts);

// Height of a sample above the frame's bottom edge, kept inside the frame.
int traceSampleYOffset(double levelDbm, double scaleTopDbm, double scaleBottomDbm);

// Whether traceSampleYOffset puts a sample of this level on the frame's
// edge because it lies beyond it.
bool traceSampleClipped(double levelDbm, double scaleTopDbm, double scaleBottomDbm);

// The numbers behind one trace of the page. What does not change between
// passes is worked out once per drawing; every pass then takes its 16,515
// draws, in point order, and feeds the peak markers. A draw counts only by
// its noise step, so each point has 50 possible heights: each is worked out
// the first time a draw picks it and kept for the later passes of the
// drawing. Nothing is allocated per pass.
class TraceSampler {
public:
    TraceSampler(const ModelParameters& parameters, const SpectrumStatistics& statistics);

    // One pass: 15 samples per point, then the point's last sample goes to
    // the markers.
    void samplePass(RandomSource& random, PeakMarkers& markers);

    int pointXOffset(int point) const { return points_[point].xOffset; }

    // The 15 y offsets of `point` from the last pass, in drawing order.
    const int* pointYOffsets(int point) const
    {
        return &yOffsets_[point * page::kSamplesPerTracePoint];
    }

    // The level of sample `sample` of `point` in the last pass, before it
    // was kept inside the frame; for the trace report.
    double sampleLevelDbm(int point, int sample) const;

private:
    struct PointSignal {
        double angleRadians;
        double signalWatts;
        int xOffset;
    };

    int stepYOffset(int point, int step);

    std::vector<PointSignal> points_;
    // Point by point, 50 steps each; kUnknownYOffset until first drawn.
    std::vector<std::int16_t> stepYOffsets_;
    // The level of each step, set with its height.
    std::vector<double> stepLevelsDbm_;
    std::vector<int> draws_;
    std::vector<int> yOffsets_;
    double noiseScaleWatts_;
    double scaleTopDbm_;
    double scaleBottomDbm_;
    double halfBandRadians_;
};
