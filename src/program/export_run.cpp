/*
 * Turns a parsed command line into finished output files and an exit status. It first settles the
 * format of each requested picture, and with no pictures it hands the run over to the reports
 * alone. Otherwise it checks the output files, takes one snapshot of the page, draws each picture
 * from that snapshot into memory, adds the reports asked for, and writes everything in one last
 * step. A failure on the way returns at once, before that step.
 */
#include "export_run.h"

#include "atomic_file.h"
#include "command_outputs.h"
#include "option_table.h"
#include "page_geometry.h"
#include "picture_format.h"
#include "program_random.h"
#include "repeatable_draws.h"
#include "picture_drawing_session.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The picture formats' extensions, each after `prefix`: ".svg, .png, .pdf".
std::string formatExtensions(const char* prefix)
{
    std::string list;
    // The separator depends on what is already in the list, so none stands before the first entry
    // or after the last.
    for (const std::string& extension : pictureExtensions())
        list += (list.empty() ? "" : ", ") + (prefix + extension);
    return list;
}

}  // namespace

// The caller starts the program's random generator first, as main does with the same seed; the
// draws here continue from that state.
int runWithoutWindow(const CommandLine& line, const char* programName)
{
    struct PictureExport {
        std::string path;
        const PictureFormat* format;
    };
    std::vector<PictureExport> pictures;
    // Set once --format has served an export, so that an idle one can be refused below.
    bool formatUsed = false;
    for (const std::string& path : line.exports) {
        // Standard output, and what is no regular file (a pipe, a device,
        // /dev/stdout), take the format --format names: their names say
        // nothing of it.
        if (path == kStandardOutput || writtenStraight(path)) {
            if (line.pictureFormat.empty())
                return commandFailure(kUsageErrorStatus, shown(path) +
                                                             " is no regular file: --format says "
                                                             "the picture's format");
            formatUsed = true;
            const PictureFormat* format = formatForExtension(line.pictureFormat);
            if (format == nullptr)
                return commandFailure(kUsageErrorStatus, "--format is one of " +
                                                             formatExtensions("") + ", not '" +
                                                             shown(line.pictureFormat) + "'");
            pictures.push_back({path, format});
            continue;
        }
        const std::filesystem::path file = std::filesystem::u8path(path);
        // The extension comes with its dot: "page.svg" gives ".svg", looked up as "svg". "page"
        // gives nothing and "page." a lone dot, and both are refused without a lookup.
        const std::string extension = file.extension().u8string();
        const PictureFormat* format =
            extension.size() > 1 ? formatForExtension(extension.substr(1)) : nullptr;
        if (format == nullptr)
            return commandFailure(kUsageErrorStatus, shown(path) +
                                                         ": the name must end in one of " +
                                                         formatExtensions("."));
        pictures.push_back({path, format});
    }
    // This stands before the branch for no pictures, so --format without any export is refused
    // too, as is --format png beside page.svg.
    if (!line.pictureFormat.empty() && !formatUsed)
        return commandFailure(kUsageErrorStatus,
                              "--format is for --export - and what is no regular file alone: a "
                              "file's name gives its format");
    if (pictures.empty())
        return runReports(line, programRandom());

    std::vector<std::string> files;
    for (const PictureExport& picture : pictures)
        files.push_back(picture.path);
    // A report not asked for still adds an empty name, so the last two entries are always the
    // figures and the trace, in that order.
    for (const Report* report : {&line.figures, &line.trace})
        files.push_back(report->asked() ? report->file : std::string());
    if (const int status = checkOutputFiles(files))
        return status;

    const PictureDrawingSession session(programName);
    if (!session.ok())
        return commandFailure(kFailureStatus,
                              "the pictures cannot be drawn without a display here");
    // The reports beside pictures read the pictures' own draws again.
    const bool reportsToo = line.figures.asked() || line.trace.asked();
    // Declared outside the choice below because the reports ask it for the same draws after the
    // pictures are done.
    RepeatableDraws draws(page::kPageDrawModulus);
    RandomSource& random = reportsToo ? draws.start(programRandom()) : programRandom();
    std::optional<PageSnapshot> snapshot = takePictureSnapshot(line.parameters, random);
    if (!snapshot)
        return commandFailure(kFailureStatus, "the page could not be drawn");
    snapshot->seed = line.seed;  // the run's first drawing: the seed draws it again
    // Every picture is drawn before any file is written.
    std::vector<CommandOutput> outputs;
    for (const PictureExport& picture : pictures) {
        // All formats draw the same snapshot, so the files of one run show the same page.
        std::optional<std::string> bytes = picture.format->draw(*snapshot);
        if (!bytes)
            return commandFailure(kFailureStatus, std::string("the ") + picture.format->name +
                                                      " picture could not be drawn");
        outputs.push_back(
            {picture.path, std::string("the ") + picture.format->name, std::move(*bytes)});
    }
    if (reportsToo) {
        // The numbers of the page written, from the same draws in the same
        // order: the statistics', then each pass's.
        const std::unique_ptr<RandomSource> again = draws.again();
        addReports(line, *again, outputs);
    }

    return writeOutputs(outputs);
}
