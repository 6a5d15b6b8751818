#include "model_constants.h"
#include "portable_maths.h"
#include "power_level.h"
#include "spectrum_model.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace model;

namespace {

// Each draw picks one of 1000 noise levels. Counting how often each level
// comes up gives the same sums as adding the samples one by one, with one
// logarithm per level instead of one per sample.
std::array<int, kNoiseLevelCount> countNoiseLevels(RandomSource& random)
{
    std::array<int, kNoiseLevelCount> counts{};
    random.countRemainders(kNoiseSampleCount, kNoiseLevelCount, counts.data());
    return counts;
}

}  // namespace

void sampleNoise(const ModelParameters& parameters, RandomSource& random,
                 SpectrumStatistics& statistics)
{
    const std::array<int, kNoiseLevelCount> counts = countNoiseLevels(random);

    double sumOfSquares = 0;
    double linearSum = 0;
    double levelSum = 0;
    double maximum = 0;  // starts at 0: the one negative level never wins
    for (int r = 0; r < kNoiseLevelCount; ++r) {
        if (counts[r] == 0)
            continue;
        const double count = counts[r];
        const double x = static_cast<double>(r - 1) / 1000.0 * statistics.noiseScaleWatts;
        sumOfSquares += count * (x * x);
        linearSum += count * x;
        levelSum += count * powerToDbm(x);
        if (x > maximum)
            maximum = x;
    }

    const double sampleCount = kNoiseSampleCount;
    statistics.noiseMeanLinWatts = linearSum / sampleCount;
    statistics.noiseMeanLogDbm = levelSum / sampleCount;
    statistics.noiseRmsWatts = std::sqrt(sumOfSquares / sampleCount);
    statistics.noiseMaxWatts = maximum;

    // No floor below: with a working generator every argument is positive.
    statistics.noiseEffDbm = positivePowerToDbm(statistics.noiseRmsWatts);
    statistics.noiseInBandDbm = positivePowerToDbm(statistics.noiseRmsWatts * parameters.bandwidth);
    statistics.noiseMaxDbm = positivePowerToDbm(statistics.noiseMaxWatts);
    statistics.effToMaxDb = statistics.noiseEffDbm - statistics.noiseMaxDbm;
    statistics.noiseMeanLinDbm = positivePowerToDbm(statistics.noiseMeanLinWatts);
    statistics.linToEffDb =
        10.0 * maths::log10(statistics.noiseMeanLinWatts / statistics.noiseRmsWatts);
    statistics.logToEffDb = statistics.noiseMeanLogDbm - statistics.noiseEffDbm;
}
