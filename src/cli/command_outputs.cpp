#include "command_outputs.h"

#include "atomic_file.h"
#include "figures_report.h"
#include "option_table.h"
#include "panel_figures.h"
#include "spectrum_model.h"
#include "standard_output.h"
#include "trace_recording.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// 0, or the status to end with. A reader that went away ends the program
// quietly: it asked for no more.
int printed(const std::string& bytes, const std::string& what)
{
    const Printed result = printToStandardOutput(bytes);
    switch (result.outcome) {
    case Printed::Outcome::whole:
        return 0;
    case Printed::Outcome::readerGone:
        return kFailureStatus;
    case Printed::Outcome::failed:
        break;
    }
    return commandFailure(kFailureStatus, "cannot print " + what + ": " + result.reason);
}

}  // namespace

int commandFailure(int status, const std::string& message)
{
    std::fprintf(stderr, "orvane: %s\n", message.c_str());
    return status;
}

std::optional<std::string> placeProblem(const std::string& path)
{
    const std::filesystem::path file = std::filesystem::u8path(path);
    std::error_code error;
    const std::filesystem::path parent =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(parent, error))
        return "no such directory: " + parent.string();
    return replaceProblem(file.u8string());
}

void addReports(const CommandLine& line, RandomSource& draws, std::vector<CommandOutput>& outputs)
{
    const auto placeOf = [](const Report& report) {
        return report.file.empty() ? std::string(kStandardOutput) : report.file;
    };
    const SpectrumStatistics statistics = computeStatistics(line.parameters, draws);
    if (line.figures.asked()) {
        const PanelFigures figures = panelFigures(line.parameters, statistics);
        outputs.push_back({placeOf(line.figures), "the figures",
                           line.figures.format == Report::Format::csv
                               ? figuresAsCsv(line.parameters, line.seed, figures)
                               : figuresAsJson(line.parameters, line.seed, figures)});
    }
    if (line.trace.asked()) {
        const TraceData trace = recordTrace(line.parameters, statistics, draws);
        outputs.push_back({placeOf(line.trace), "the trace",
                           line.trace.format == Report::Format::csv
                               ? traceAsCsv(trace)
                               : traceAsJson(line.parameters, line.seed, trace)});
    }
}

int writeOutputs(const std::vector<CommandOutput>& outputs)
{
    for (const CommandOutput& output : outputs) {
        if (output.path == kStandardOutput)
            continue;
        if (std::optional<std::string> reason = writeFileAtomically(output.path, output.bytes))
            return commandFailure(kFailureStatus,
                                  "cannot write " + shown(output.path) + ": " + *reason);
    }
    for (const CommandOutput& output : outputs) {
        if (output.path != kStandardOutput)
            continue;
        if (const int status = printed(output.bytes, output.what))
            return status;
    }
    return 0;
}

int runReports(const CommandLine& line, RandomSource& random)
{
    for (const Report* report : {&line.figures, &line.trace}) {
        if (!report->asked() || report->file.empty() || report->file == kStandardOutput)
            continue;
        if (std::optional<std::string> problem = placeProblem(report->file))
            return commandFailure(kFailureStatus,
                                  "cannot write " + shown(report->file) + ": " + *problem);
    }
    std::vector<CommandOutput> outputs;
    addReports(line, random, outputs);
    return writeOutputs(outputs);
}
