#include "command_line_run.h"

#include "atomic_file.h"
#include "figures_report.h"
#include "picture_format.h"
#include "spectrum_model.h"
#include "standard_output.h"
#include "toolkit_without_window.h"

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
    for (const PictureFormat& format : pictureFormats()) {
        if (format.extension != nullptr)
            list += std::string(list.empty() ? "" : ", ") + prefix + format.extension;
    }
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

struct Export {
    std::string path;
    const PictureFormat* format;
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

}  // namespace

int runWithoutWindow(const CommandLine& line, const char* programName)
{
    std::vector<Export> exports;
    for (const std::string& path : line.exports) {
        if (path == kStandardOutput) {
            const PictureFormat* format = formatForExtension(line.pictureFormat);
            if (format == nullptr)
                return failure(kUsageErrorStatus, "--format is one of " + formatExtensions("") +
                                                      ", not '" + line.pictureFormat + "'");
            exports.push_back({path, format, {}});
            continue;
        }
        const std::filesystem::path file = std::filesystem::u8path(path);
        const std::string extension = file.extension().u8string();
        const PictureFormat* format =
            extension.size() > 1 ? formatForExtension(extension.substr(1)) : nullptr;
        if (format == nullptr)
            return failure(kUsageErrorStatus,
                           path + ": the name must end in one of " + formatExtensions("."));
        if (std::optional<std::string> problem = placeProblem(file))
            return failure(kFailureStatus, "cannot write " + path + ": " + *problem);
        exports.push_back({path, format, {}});
    }

    CLibraryRandomSource random;
    SpectrumStatistics statistics;
    if (exports.empty()) {
        statistics = computeStatistics(line.parameters, random);
    } else {
        const ToolkitWithoutWindow toolkit(programName);
        if (!toolkit.ok())
            return failure(kFailureStatus, "the toolkit cannot draw without a display here");
        PageView view;
        view.parameters = line.parameters;
        const std::optional<PageSnapshot> snapshot = takeSnapshot(view, random);
        if (!snapshot)
            return failure(kFailureStatus, "the page could not be drawn");
        // Every picture is drawn before any file is written.
        for (Export& file : exports) {
            std::optional<std::string> bytes = file.format->draw(*snapshot);
            if (!bytes)
                return failure(kFailureStatus, std::string("the ") + file.format->name +
                                                   " picture could not be drawn");
            file.bytes = std::move(*bytes);
        }
        for (const Export& file : exports) {
            if (file.path == kStandardOutput)
                continue;
            if (std::optional<std::string> reason = writeFileAtomically(file.path, file.bytes))
                return failure(kFailureStatus, "cannot write " + file.path + ": " + *reason);
        }
        // Standard output last: the files are whole whatever its reader does.
        for (const Export& file : exports) {
            if (file.path != kStandardOutput)
                continue;
            if (const int status = printed(file.bytes, std::string("the ") + file.format->name))
                return status;
        }
        if (line.figures == CommandLine::Figures::none)
            return 0;
        // The figures of the page written: the same draws.
        ReplayRandomSource draws = replayDraws(*snapshot);
        statistics = computeStatistics(line.parameters, draws);
    }

    if (line.figures == CommandLine::Figures::none)
        return 0;
    const PanelFigures figures = panelFigures(line.parameters, statistics);
    const std::string report = line.figures == CommandLine::Figures::csv
                                   ? figuresAsCsv(line.parameters, line.seed, figures)
                                   : figuresAsJson(line.parameters, line.seed, figures);
    return printed(report, "the figures");
}
