// The spectrum page drawn onto a bitmap, as a paint draws it onto the
// window. Needs an X display: run it under xvfb-run -a.

#include "drawing_settings.h"
#include "page_geometry.h"
#include "spectrum_model.h"
#include "spectrum_page.h"
#include "trace_drawing.h"
#include "trace_sampler.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/log.h>

namespace {

constexpr int kBitmapWidth = 1000;
constexpr int kBitmapHeight = 700;

void drawPage(benchmark::State& state, int passCount, TraceStroking stroking)
{
    ModelParameters parameters;
    parameters.passCount = passCount;
    CLibraryRandomSource random;
    wxBitmap bitmap(kBitmapWidth, kBitmapHeight, 24);
    wxMemoryDC dc(bitmap);
    const DrawingSettings settings;
    for (auto _ : state) {
        settings.prepare(dc);
        dc.Clear();
        drawSpectrumPage(dc, parameters, random, stroking);
    }
}

void BM_PageOnePass(benchmark::State& state)
{
    drawPage(state, 1, TraceStroking::lastPassOnly);
}
BENCHMARK(BM_PageOnePass)->Unit(benchmark::kMillisecond);

void BM_PageDynamicLastPassOnly(benchmark::State& state)
{
    drawPage(state, 85, TraceStroking::lastPassOnly);
}
BENCHMARK(BM_PageDynamicLastPassOnly)->Unit(benchmark::kMillisecond);

void BM_PageDynamicEveryPass(benchmark::State& state)
{
    drawPage(state, 85, TraceStroking::everyPass);
}
BENCHMARK(BM_PageDynamicEveryPass)->Unit(benchmark::kMillisecond);

// One pass of the trace: its 16,515 samples, then the stroke.
struct TracePassFixture {
    ModelParameters parameters;
    SpectrumStatistics statistics;
    CLibraryRandomSource random;
    PeakMarkers markers;
    wxBitmap bitmap{kBitmapWidth, kBitmapHeight, 24};

    TracePassFixture() { computeDisplayRange(parameters, statistics); }
};

void BM_TraceSamplingOnly(benchmark::State& state)
{
    TracePassFixture fixture;
    TraceSampler trace(fixture.parameters, fixture.statistics);
    resetMarkers(fixture.markers, fixture.statistics.scaleBottomDbm);
    for (auto _ : state)
        trace.samplePass(fixture.random, fixture.markers);
}
BENCHMARK(BM_TraceSamplingOnly)->Unit(benchmark::kMillisecond);

void BM_TracePassAsOnePolyline(benchmark::State& state)
{
    TracePassFixture fixture;
    TraceSampler trace(fixture.parameters, fixture.statistics);
    TraceDrawing drawing;
    resetMarkers(fixture.markers, fixture.statistics.scaleBottomDbm);
    wxMemoryDC dc(fixture.bitmap);
    for (auto _ : state) {
        trace.samplePass(fixture.random, fixture.markers);
        drawing.draw(dc, trace);
    }
}
BENCHMARK(BM_TracePassAsOnePolyline)->Unit(benchmark::kMillisecond);

// The same samples stroked one segment per call, for comparison.
void BM_TracePassAsSeparateSegments(benchmark::State& state)
{
    TracePassFixture fixture;
    TraceSampler trace(fixture.parameters, fixture.statistics);
    resetMarkers(fixture.markers, fixture.statistics.scaleBottomDbm);
    wxMemoryDC dc(fixture.bitmap);
    for (auto _ : state) {
        trace.samplePass(fixture.random, fixture.markers);
        int previousX = 0, previousY = 0;
        for (int point = 0; point < page::kTracePointCount; ++point) {
            const int x = page::xOffsetToX(trace.pointXOffset(point));
            for (int sample = 0; sample < page::kSamplesPerTracePoint; ++sample) {
                const int y = page::yOffsetToY(trace.pointYOffsets(point)[sample]);
                if (point == 0)
                    dc.DrawPoint(x, y);
                else
                    dc.DrawLine(previousX, previousY, x, y);
                previousX = x;
                previousY = y;
            }
        }
    }
}
BENCHMARK(BM_TracePassAsSeparateSegments)->Unit(benchmark::kMillisecond);

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
