#include "command_line_run.h"

#include "atomic_file.h"
#include "figures_report.h"
#include "option_table.h"
#include "page_geometry.h"
#include "picture_format.h"
#include "program_random.h"
#include "recorded_random_source.h"
#include "spectrum_model.h"
#include "standard_output.h"
#include "toolkit_without_window.h"
#include "trace_recording.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageErrorStatus = 2;

int failure(int status, const std::string& message)
{
    std::fprintf(stderr, "orvane: %s\n", message.c_str());
    return status;
}

// The picture formats' extensions, each after `prefix`: ".svg, .png, .pdf".
std::string formatExtensions(const char* prefix)
{
    std::string list;
    for (const std::string& extension : pictureExtensions())
        list += (list.empty() ? "" : ", ") + (prefix + extension);
    return list;
}

// Whether a file can go to `path` at all: a directory to hold it, and
// nothing there that cannot be replaced. Checked before anything is drawn.
std::optional<std::string> placeProblem(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path parent =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(parent, error))
        return "no such directory: " + parent.string();
    return replaceProblem(path.u8string());
}

// Something to write, to a file or to standard output ("-").
struct Output {
    std::string path;
    std::string what;  // "the PDF", "the figures"
    std::string bytes;
};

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
    return failure(kFailureStatus, "cannot print " + what + ": " + result.reason);
}

// The figures and the trace the command line asks for, of the drawing
// whose draws `draws` gives from its start.
void addReports(const CommandLine& line, RandomSource& draws, std::vector<Output>& outputs)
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

}  // namespace

int runWithoutWindow(const CommandLine& line, const char* programName)
{
    struct PictureExport {
        std::string path;
        const PictureFormat* format;
    };
    std::vector<PictureExport> pictures;
    for (const std::string& path : line.exports) {
        if (path == kStandardOutput) {
            const PictureFormat* format = formatForExtension(line.pictureFormat);
            if (format == nullptr)
                return failure(kUsageErrorStatus, "--format is one of " + formatExtensions("") +
                                                      ", not '" + shown(line.pictureFormat) + "'");
            pictures.push_back({path, format});
            continue;
        }
        const std::filesystem::path file = std::filesystem::u8path(path);
        const std::string extension = file.extension().u8string();
        const PictureFormat* format =
            extension.size() > 1 ? formatForExtension(extension.substr(1)) : nullptr;
        if (format == nullptr)
            return failure(kUsageErrorStatus,
                           shown(path) + ": the name must end in one of " + formatExtensions("."));
        pictures.push_back({path, format});
    }
    std::vector<std::string> files;
    for (const PictureExport& picture : pictures)
        files.push_back(picture.path);
    for (const Report* report : {&line.figures, &line.trace})
        files.push_back(report->asked() ? report->file : std::string());
    for (const std::string& path : files) {
        if (path.empty() || path == kStandardOutput)
            continue;
        if (std::optional<std::string> problem = placeProblem(std::filesystem::u8path(path)))
            return failure(kFailureStatus, "cannot write " + shown(path) + ": " + *problem);
    }

    std::vector<Output> outputs;
    RandomSource& random = programRandom();
    // The reports beside pictures read the pictures' own draws again, kept
    // as the drawing reads them.
    RecordingRandomSource recording(random, page::kPageDrawModulus);
    std::vector<std::uint16_t> pictureDraws;
    std::optional<PageSnapshot> snapshot;
    if (!pictures.empty()) {
        const ToolkitWithoutWindow toolkit(programName);
        if (!toolkit.ok())
            return failure(kFailureStatus, "the toolkit cannot draw without a display here");
        PageView view;
        view.parameters = line.parameters;
        const bool reportsToo = line.figures.asked() || line.trace.asked();
        if (reportsToo)
            recording.reserve(static_cast<std::size_t>(model::kNoiseSampleCount) +
                              static_cast<std::size_t>(view.parameters.passCount) *
                                  page::kTraceDrawsPerPass);
        snapshot = takeSnapshot(view, reportsToo ? static_cast<RandomSource&>(recording) : random);
        pictureDraws = recording.takeKept();
        if (!snapshot)
            return failure(kFailureStatus, "the page could not be drawn");
        snapshot->seed = line.seed;  // the run's first drawing: the seed draws it again
        // Every picture is drawn before any file is written.
        for (const PictureExport& picture : pictures) {
            std::optional<std::string> bytes = picture.format->draw(*snapshot);
            if (!bytes)
                return failure(kFailureStatus, std::string("the ") + picture.format->name +
                                                   " picture could not be drawn");
            outputs.push_back(
                {picture.path, std::string("the ") + picture.format->name, std::move(*bytes)});
        }
    }

    if (line.figures.asked() || line.trace.asked()) {
        // The numbers of the page written, from the same draws in the same
        // order: the statistics', then each pass's.
        std::optional<ReplayRandomSource> replay;
        if (snapshot)
            replay.emplace(pictureDraws);
        addReports(line, replay ? static_cast<RandomSource&>(*replay) : random, outputs);
    }

    for (const Output& output : outputs) {
        if (output.path == kStandardOutput)
            continue;
        if (std::optional<std::string> reason = writeFileAtomically(output.path, output.bytes))
            return failure(kFailureStatus, "cannot write " + shown(output.path) + ": " + *reason);
    }
    // Standard output last: the files are whole whatever its reader does.
    for (const Output& output : outputs) {
        if (output.path != kStandardOutput)
            continue;
        if (const int status = printed(output.bytes, output.what))
            return status;
    }
    return 0;
}
