#include "direct_statistics.h"
#include "library_random_source.h"
#include "program_random.h"
#include "spectrum_model.h"

#include <benchmark/benchmark.h>

// One drawing's statistics at the start state, as the program computes them
// (from the program's generator) and as the plain loops do (from the C
// library's rand()).

static void BM_ComputeStatistics(benchmark::State& state)
{
    const ModelParameters parameters;
    RandomSource& random = programRandom();
    for (auto _ : state)
        benchmark::DoNotOptimize(computeStatistics(parameters, random));
}
BENCHMARK(BM_ComputeStatistics)->Unit(benchmark::kMillisecond);

static void BM_ComputeStatisticsDirectReference(benchmark::State& state)
{
    const ModelParameters parameters;
    CLibraryRandomSource random;
    for (auto _ : state)
        benchmark::DoNotOptimize(computeStatisticsDirect(parameters, random));
}
BENCHMARK(BM_ComputeStatisticsDirectReference)->Unit(benchmark::kMillisecond);
