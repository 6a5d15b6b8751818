// The page's PNG encoding: the page drawn once onto an image surface with
// the cairo painter, encoded with the fast settings (zlib's level 1, no
// row filter) against libpng's defaults (level 6, every filter tried on
// every row), with the size of each file as a counter.

#include "cairo_page_painter.h"
#include "model_parameters.h"
#include "png_encoding.h"
#include "program_random.h"
#include "seen_draws.h"
#include "spectrum_page.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPageWidthPixels = 923;
constexpr int kPageHeightPixels = 661;
constexpr double kDotsPerInch = 96;

cairo_surface_t* pageImage()
{
    cairo_surface_t* const surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageWidthPixels, kPageHeightPixels);
    cairo_t* const cairo = cairo_create(surface);
    clearPage(cairo);
    PangoPageText texts;
    {
        SeenDraws painter(makeCairoPagePainter(cairo, CairoTarget::raster, texts));
        drawSpectrumPage(painter, ModelParameters{}, programRandom());
    }
    cairo_destroy(cairo);
    return surface;
}

void encodePages(benchmark::State& state, const PngSettings& settings)
{
    cairo_surface_t* const image = pageImage();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::string> png = encodePng(image, kDotsPerInch, settings);
        bytes = png ? png->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    cairo_surface_destroy(image);
}

void BM_PngOfThePageFast(benchmark::State& state)
{
    encodePages(state, PngSettings{});
}
BENCHMARK(BM_PngOfThePageFast)->Unit(benchmark::kMillisecond);

void BM_PngOfThePageLibraryDefaults(benchmark::State& state)
{
    encodePages(state, PngSettings{6, true});
}
BENCHMARK(BM_PngOfThePageLibraryDefaults)->Unit(benchmark::kMillisecond);

}  // namespace
