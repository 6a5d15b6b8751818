// One Copy command without the clipboard: the page drawn into an SVG
// picture and again, with the same draws, into a PNG, on the real main
// window's canvas.

#include "command_ids.h"
#include "my_frame.h"
#include "page_picture.h"

#include <benchmark/benchmark.h>

#include <wx/event.h>

#include <optional>

namespace {

constexpr int kWindowWidthPixels = 980;
constexpr int kWindowHeightPixels = 755;

void copyPictures(benchmark::State& state, bool dynamicMode)
{
    // Never shown; the canvas draws on the picture's device context only.
    auto* frame = new MyFrame(wxSize(kWindowWidthPixels, kWindowHeightPixels));
    if (dynamicMode) {
        wxCommandEvent toggle(wxEVT_MENU, ID_TOGGLE_DYNAMIC);
        frame->ProcessWindowEvent(toggle);
    }

    std::optional<PagePicture> picture;
    for (auto _ : state) {
        picture = drawPagePicture(*frame->canvas);
        if (!picture) {
            state.SkipWithError("no picture came out");
            break;
        }
    }
    if (picture) {
        state.counters["svg_bytes"] = static_cast<double>(picture->svg.size());
        state.counters["png_bytes"] = static_cast<double>(picture->png.size());
    }
    frame->Destroy();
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
