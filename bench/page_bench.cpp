// The spectrum page drawn onto a 1000 x 700 bitmap, as a paint draws it
// onto the window, next to the same page with its trace stroked one
// segment per call.

#include "model_parameters.h"
#include "page_renderer.h"
#include "program_random.h"
#include "separate_segment_page.h"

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
    RandomSource& random = programRandom();
    wxBitmap bitmap(kBitmapWidthPixels, kBitmapHeightPixels, kBitmapDepthBits);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) {
        dc.SetDeviceOrigin(0, 0);
        drawPage(dc, parameters, random);
    }
}

// The page as the renderer draws it for a surface of this kind.
void drawProgramPages(benchmark::State& state, int passCount, PageSurface surface)
{
    drawPages(state, passCount,
              [surface](wxDC& dc, const ModelParameters& parameters, RandomSource& random) {
                  renderPage(dc, parameters, random, PageTarget{surface});
              });
}

void drawReferencePages(benchmark::State& state, int passCount)
{
    drawPages(state, passCount,
              [](wxDC& dc, const ModelParameters& parameters, RandomSource& random) {
                  preparePage(dc, PageTarget{});
                  drawSeparateSegmentPage(dc, parameters, random);
              });
}

void BM_PageOnePass(benchmark::State& state)
{
    drawProgramPages(state, 1, PageSurface::raster);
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
    drawProgramPages(state, kDynamicPassCount, PageSurface::raster);
}
BENCHMARK(BM_Page85PassesLastPassOnly)->Unit(benchmark::kMillisecond);

// As a vector picture draws it, here onto the bitmap: the plain calls,
// every pass's trace stroked.
void BM_Page85PassesEveryPass(benchmark::State& state)
{
    drawProgramPages(state, kDynamicPassCount, PageSurface::vectorPicture);
}
BENCHMARK(BM_Page85PassesEveryPass)->Unit(benchmark::kMillisecond);

void BM_Page85PassesSeparateSegmentsReference(benchmark::State& state)
{
    drawReferencePages(state, kDynamicPassCount);
}
BENCHMARK(BM_Page85PassesSeparateSegmentsReference)->Unit(benchmark::kMillisecond);

}  // namespace
