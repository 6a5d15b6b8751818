// The spectrum page drawn onto a 1000 x 700 bitmap, as a paint draws it
// onto the window, next to the same page with its trace stroked one
// segment per call.

#include "canvas_preparation.h"
#include "model_parameters.h"
#include "separate_segment_page.h"
#include "spectrum_page.h"

#include <benchmark/benchmark.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace {

constexpr int kBitmapWidthPixels = 1000;
constexpr int kBitmapHeightPixels = 700;
constexpr int kBitmapDepthBits = 24;
constexpr int kDynamicPassCount = 85;

template <typename DrawPage>
void drawPages(benchmark::State& state, int passCount, DrawPage drawPage)
{
    ModelParameters parameters;
    parameters.passCount = passCount;
    CLibraryRandomSource random;
    wxBitmap bitmap(kBitmapWidthPixels, kBitmapHeightPixels, kBitmapDepthBits);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) {
        prepareLikeTheCanvas(dc);
        drawPage(dc, parameters, random);
    }
}

void drawProgramPages(benchmark::State& state, int passCount, TraceStroking stroking)
{
    drawPages(state, passCount,
              [stroking](wxDC& dc, const ModelParameters& parameters, RandomSource& random) {
                  drawSpectrumPage(dc, parameters, random, stroking);
              });
}

void drawReferencePages(benchmark::State& state, int passCount)
{
    drawPages(state, passCount, drawSeparateSegmentPage);
}

void BM_PageOnePass(benchmark::State& state)
{
    drawProgramPages(state, 1, TraceStroking::lastPassOnly);
}
BENCHMARK(BM_PageOnePass)->Unit(benchmark::kMillisecond);

void BM_PageOnePassSeparateSegmentsReference(benchmark::State& state)
{
    drawReferencePages(state, 1);
}
BENCHMARK(BM_PageOnePassSeparateSegmentsReference)->Unit(benchmark::kMillisecond);

// The screen's paint in dynamic mode: covered traces are not stroked.
void BM_Page85PassesLastPassOnly(benchmark::State& state)
{
    drawProgramPages(state, kDynamicPassCount, TraceStroking::lastPassOnly);
}
BENCHMARK(BM_Page85PassesLastPassOnly)->Unit(benchmark::kMillisecond);

// As the clipboard picture draws it: every pass's trace stroked.
void BM_Page85PassesEveryPass(benchmark::State& state)
{
    drawProgramPages(state, kDynamicPassCount, TraceStroking::everyPass);
}
BENCHMARK(BM_Page85PassesEveryPass)->Unit(benchmark::kMillisecond);

void BM_Page85PassesSeparateSegmentsReference(benchmark::State& state)
{
    drawReferencePages(state, kDynamicPassCount);
}
BENCHMARK(BM_Page85PassesSeparateSegmentsReference)->Unit(benchmark::kMillisecond);

}  // namespace
