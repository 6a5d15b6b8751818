// One Copy command without the clipboard: the page drawn into an SVG
// picture and again, with the same draws, into a PNG.

#include "page_picture.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int kDynamicPassCount = 85;

void copyPictures(benchmark::State& state, bool dynamicMode)
{
    PageView view;
    if (dynamicMode)
        view.parameters.passCount = kDynamicPassCount;
    CLibraryRandomSource random;

    std::optional<PagePicture> picture;
    for (auto _ : state) {
        picture = drawPagePicture(view, random);
        if (!picture) {
            state.SkipWithError("no picture came out");
            break;
        }
    }
    if (picture) {
        state.counters["svg_bytes"] = static_cast<double>(picture->svg.size());
        state.counters["png_bytes"] = static_cast<double>(picture->png.size());
    }
}

void BM_CopyOnePass(benchmark::State& state)
{
    copyPictures(state, false);
}
BENCHMARK(BM_CopyOnePass)->Unit(benchmark::kMillisecond);

void BM_Copy85Passes(benchmark::State& state)
{
    copyPictures(state, true);
}
BENCHMARK(BM_Copy85Passes)->Unit(benchmark::kMillisecond);

}  // namespace
