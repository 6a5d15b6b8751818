/*
 * Takes a run's results to their places: the named files are checked first, the figures and the
 * trace are then made in memory, and the bytes go out last. addReports appends to a list the
 * caller owns, and writeOutputs goes over that list twice, once for files and once for standard
 * output. Failures travel up as a non-zero status to end with. Their message is already printed by
 * then, except where the reader of standard output went away, which stays silent.
 */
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

// Why a file cannot go to `path` at all, if it cannot.
std::optional<std::string> placeProblem(const std::string& path)
{
    const std::filesystem::path file = std::filesystem::u8path(path);
    std::error_code error;
    // A bare name such as "a.csv" has an empty parent path, which is no directory to the file
    // system, so "." stands in for it.
    const std::filesystem::path parent =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // With an error code passed in, a failed look-up returns false instead of throwing, so a
    // parent that cannot be examined is reported like a missing one.
    if (!std::filesystem::is_directory(parent, error))
        return "no such directory: " + parent.string();
    return replaceProblem(file.u8string());
}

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

int checkOutputFiles(const std::vector<std::string>& paths)
{
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths) {
        // runReports passes an empty string for a report that was not asked for or that prints to
        // standard output; neither has a file to check.
        if (path.empty() || path == kStandardOutput)
            continue;
        const std::filesystem::path file = std::filesystem::u8path(path);
        std::error_code error;
        // The same file by another name: "./a.png", "dir/../a.png", a link
        // to it, a second hard link.
        const std::filesystem::path resolved =
            std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
        for (const std::filesystem::path& earlier : files) {
            if ((!error && resolved == earlier) ||
                std::filesystem::equivalent(file, earlier, error))
                return commandFailure(kUsageErrorStatus,
                                      shown(path) +
                                          " is named by two outputs: give each its own file");
        }
        files.push_back(error ? file : resolved);
    }
    // The places are examined in a loop of their own, so a usage error found above is reported
    // ahead of a failure found here.
    for (const std::string& path : paths) {
        if (path.empty() || path == kStandardOutput)
            continue;
        if (std::optional<std::string> problem = placeProblem(path))
            return commandFailure(kFailureStatus, "cannot write " + shown(path) + ": " + *problem);
    }
    return 0;
}

void addReports(const CommandLine& line, RandomSource& draws, std::vector<CommandOutput>& outputs)
{
    // A report without a file name prints to standard output, which writeOutputs knows only as
    // "-", so the empty name is translated here.
    const auto placeOf = [](const Report& report) {
        return report.file.empty() ? std::string(kStandardOutput) : report.file;
    };
    // Worked out even when only the trace is asked for: the statistics take the first draws and
    // recordTrace goes on from there. Skipping or moving this call would give the trace different
    // samples.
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
        // The first failure ends the run: files already written stay, while later files and
        // standard output get nothing.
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
    std::vector<std::string> files;
    for (const Report* report : {&line.figures, &line.trace})
        files.push_back(report->asked() ? report->file : std::string());
    if (const int status = checkOutputFiles(files))
        return status;
    std::vector<CommandOutput> outputs;
    // Both reports are complete in memory before the first byte is written, so no file changes
    // while they are still being worked out.
    addReports(line, random, outputs);
    return writeOutputs(outputs);
}
