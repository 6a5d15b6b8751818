// One Copy command without the clipboard: the snapshot, then every format
// of the offer drawn once, as when each is pasted once.

#include "picture_format.h"
#include "program_random.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Three kinds of timing share one setup: a pass count of 1 or 85, the source from programRandom()
// and text metrics made before the timed loop. The copy runs time the snapshot and its drawing in
// every format together, the format runs take one snapshot beforehand and time a single format,
// and the snapshot runs time takeSnapshot alone. Set side by side, they show which part of a copy
// the time goes to.
constexpr int kDynamicPassCount = 85;

void copyPictures(benchmark::State& state, int passCount)
{
    ModelParameters parameters;
    parameters.passCount = passCount;
    RandomSource& random = programRandom();
    const std::shared_ptr<PageTextMetrics> metrics = pictureTextMetrics();
    for (auto _ : state) {
        const std::optional<PageSnapshot> snapshot = takeSnapshot(parameters, random, metrics);
        if (!snapshot) {
            state.SkipWithError("no snapshot came out");
            break;
        }
        // Counters are assigned, not added up, so each one ends with the size from the last
        // iteration.
        for (const PictureFormat& format : pictureFormats()) {
            const std::optional<std::string> bytes = format.draw(*snapshot);
            if (!bytes) {
                state.SkipWithError("a format could not be drawn");
                // A break here would leave only the loop over the formats and let the timed loop
                // go on after the error.
                return;
            }
            // Each format's size, as "SVG_bytes" and so on.
            state.counters[std::string(format.name) + "_bytes"] =
                static_cast<double>(bytes->size());
        }
    }
}

void BM_CopyOnePass(benchmark::State& state)
{
    copyPictures(state, 1);
}
BENCHMARK(BM_CopyOnePass)->Unit(benchmark::kMillisecond);

void BM_Copy85Passes(benchmark::State& state)
{
    copyPictures(state, kDynamicPassCount);
}
BENCHMARK(BM_Copy85Passes)->Unit(benchmark::kMillisecond);

// Each format of a snapshot on its own, of one pass and of 85.
void formatOfSnapshot(benchmark::State& state, int passCount)
{
    // The benchmark's argument is an index into the format list, and at() throws if the list is
    // shorter than the registered range.
    const PictureFormat& format = pictureFormats().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(format.name);
    ModelParameters parameters;
    parameters.passCount = passCount;
    RandomSource& random = programRandom();
    const std::shared_ptr<PageTextMetrics> metrics = pictureTextMetrics();
    // Taken once, outside the timing, so every iteration draws the same recorded page.
    const std::optional<PageSnapshot> snapshot = takeSnapshot(parameters, random, metrics);
    if (!snapshot) {
        state.SkipWithError("no snapshot came out");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(format.draw(*snapshot));
}

void BM_FormatOnePass(benchmark::State& state)
{
    formatOfSnapshot(state, 1);
}
// Registers three runs, with indices 0, 1 and 2. A fourth format would go untimed until this
// range, and the one for 85 passes, is widened.
BENCHMARK(BM_FormatOnePass)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Format85Passes(benchmark::State& state)
{
    formatOfSnapshot(state, kDynamicPassCount);
}
BENCHMARK(BM_Format85Passes)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SnapshotOnePass(benchmark::State& state)
{
    const ModelParameters parameters;
    RandomSource& random = programRandom();
    const std::shared_ptr<PageTextMetrics> metrics = pictureTextMetrics();
    for (auto _ : state)
        benchmark::DoNotOptimize(takeSnapshot(parameters, random, metrics));
}
BENCHMARK(BM_SnapshotOnePass)->Unit(benchmark::kMillisecond);

void BM_Snapshot85Passes(benchmark::State& state)
{
    ModelParameters parameters;
    parameters.passCount = kDynamicPassCount;
    RandomSource& random = programRandom();
    const std::shared_ptr<PageTextMetrics> metrics = pictureTextMetrics();
    for (auto _ : state)
        benchmark::DoNotOptimize(takeSnapshot(parameters, random, metrics));
}
BENCHMARK(BM_Snapshot85Passes)->Unit(benchmark::kMillisecond);

}  // namespace
