#pragma once

#include "clipboard_format.h"
#include "page_snapshot.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One format the page can be drawn in: what it is called, what a file name
// and the platform's clipboard call it, and how it is drawn from a
// snapshot. The clipboard and an export only list formats; neither knows
// how one is drawn. A new format is one file and one line of its
// platform's list.
struct PictureFormat {
    const char* name;       // as a person reads it: "PDF"
    const char* extension;  // of a file in this format; null: none
    // The picture's bytes; nothing if they cannot be made.
    std::optional<std::string> (*draw)(const PageSnapshot& snapshot);
    // What this platform's clipboard calls it. Each platform names the
    // formats its own way (image/png on GTK, "PNG" on Windows), so the
    // platform's list sets this; left empty, the format is not offered.
    ClipboardFormat clipboard{};
};

// `format` as the platform's clipboard offers it, under `clipboard`.
inline PictureFormat offeredAs(PictureFormat format, ClipboardFormat clipboard)
{
    format.clipboard = clipboard;
    return format;
}

// This platform's formats, in the order a copy offers them.
const std::vector<PictureFormat>& pictureFormats();

// How this platform's pictures measure the page's texts, as its formats
// draw them at `resolutionScale` (the desktop's font resolution against 96
// dots per inch; 1 without a screen).
std::shared_ptr<PageTextMetrics> pictureTextMetrics(double resolutionScale = 1.0);

// One drawing of the page for this platform's pictures (takeSnapshot), its
// texts measured as the formats draw them, at `fontScale`, and its raster
// formats at `pixelScale` device pixels per unit.
std::optional<PageSnapshot> takePictureSnapshot(const ModelParameters& parameters,
                                                RandomSource& random, double pixelScale = 1.0,
                                                double fontScale = 1.0);

// The format whose extension `extension` is, in any case; null if none.
const PictureFormat* formatForExtension(std::string_view extension);

// The file extensions of this platform's formats, in their order.
std::vector<std::string> pictureExtensions();

// One format of a snapshot, drawn.
struct DrawnFormat {
    const PictureFormat* format;
    std::string bytes;
};

// The snapshot in every format this platform's clipboard offers, in the
// list's order; a format that cannot be drawn is left out.
std::vector<DrawnFormat> drawOfferedFormats(const PageSnapshot& snapshot);

// The formats of every platform; each platform's list names its own.
extern const PictureFormat kSvgFormat;
extern const PictureFormat kPngFormat;
extern const PictureFormat kPdfFormat;
extern const PictureFormat kEmfFormat;
extern const PictureFormat kDibFormat;
