// Starts the toolkit (the page benchmarks draw through it, so an X display
// is needed: run under xvfb-run -a), then every benchmark.

#include "program_random.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/log.h>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);  // not the toolkit's debug notes
    startProgramRandom(std::nullopt);   // as the program starts without a seed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
