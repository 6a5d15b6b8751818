/*
 * Turns a name from a save dialog into a file and a format, and writes the shown page there as a
 * picture or as the CSV of its trace. Both saves refuse an unfit path first, then work the page
 * out from the paint's own draws, and only then hand the finished bytes to an atomic write.
 * Failures come back as text, and nullopt means the file was written. The dialog's list and the
 * index of the chosen entry rely on one shared order of formats.
 */
#include "page_saving.h"

#include "atomic_file.h"
#include "page_snapshot.h"
#include "spectrum_model.h"
#include "trace_recording.h"
#include "trace_report.h"

#include <filesystem>
#include <vector>

namespace {

// The formats a file can be saved in: those with an extension.
std::vector<const PictureFormat*> savedFormats()
{
    std::vector<const PictureFormat*> formats;
    for (const PictureFormat& format : pictureFormats()) {
        if (format.extension != nullptr)
            formats.push_back(&format);
    }
    return formats;
}

std::string extensionOf(const std::string& path)
{
    // A lone dot at the end of a name counts as no extension, and so does the dot that starts a
    // name such as ".svg".
    const std::string extension = std::filesystem::u8path(path).extension().u8string();
    return extension.size() > 1 ? extension.substr(1) : std::string();
}

// Why `path` is no place for a saved file, before anything is drawn: a
// save makes or replaces a file, and never writes into a device or a FIFO
// as the command line's outputs may.
std::optional<std::string> saveProblem(const std::string& path)
{
    if (std::optional<std::string> problem = replaceProblem(path))
        return problem;
    if (writtenStraight(path))
        return std::string("is no regular file (a FIFO or a device); only a file can be saved");
    return std::nullopt;
}

std::optional<std::string> saveBytes(const std::string& path, const std::string& bytes)
{
    // Looked at again although both callers already did: the path may have changed while the page
    // was being drawn.
    if (std::optional<std::string> problem = saveProblem(path))
        return problem;
    return writeFileAtomically(path, bytes);
}

}  // namespace

std::string pictureFileTypes()
{
    std::string types;
    for (const PictureFormat* format : savedFormats()) {
        const std::string pattern = std::string("*.") + format->extension;
        types += (types.empty() ? "" : "|") + std::string(format->name) + " (" + pattern + ")|" +
                 pattern;
    }
    return types;
}

SaveTarget pictureSaveTarget(const std::string& path, int fileTypeIndex)
{
    if (const PictureFormat* named = formatForExtension(extensionOf(path)))
        return SaveTarget{path, named};
    const std::vector<const PictureFormat*> formats = savedFormats();
    // Entries count from 0; a negative or too large index falls back to the first format, so at
    // least one format must have an extension. With entry 1 chosen, "page" gets the second
    // format's extension.
    const std::size_t index =
        fileTypeIndex >= 0 && static_cast<std::size_t>(fileTypeIndex) < formats.size()
            ? static_cast<std::size_t>(fileTypeIndex)
            : 0;
    return SaveTarget{path + "." + formats[index]->extension, formats[index]};
}

std::string traceSavePath(const std::string& path)
{
    return extensionOf(path).empty() ? path + ".csv" : path;
}

std::optional<std::string> savePicture(ShownPage shown, const PictureFormat& format,
                                       const std::string& path, double pixelScale, double fontScale)
{
    if (std::optional<std::string> problem = saveProblem(path))
        return problem;
    std::optional<PageSnapshot> snapshot =
        takePictureSnapshot(shown.parameters, *shown.draws, pixelScale, fontScale);
    if (!snapshot)
        return std::string("the page could not be drawn");
    // Set separately, as the call above is given only the parameters, the draws and the scales.
    snapshot->seed = shown.seed;
    const std::optional<std::string> bytes = format.draw(*snapshot);
    if (!bytes)
        return std::string("the ") + format.name + " picture could not be drawn";
    return saveBytes(path, *bytes);
}

std::optional<std::string> saveTrace(ShownPage shown, const std::string& path)
{
    if (std::optional<std::string> problem = saveProblem(path))
        return problem;
    const ModelParameters& parameters = shown.parameters;
    // The draws in the drawing's order: the statistics', then each pass's.
    const SpectrumStatistics statistics = computeStatistics(parameters, *shown.draws);
    return saveBytes(path, traceAsCsv(recordTrace(parameters, statistics, *shown.draws)));
}
