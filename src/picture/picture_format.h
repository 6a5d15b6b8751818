#pragma once

#include "page_snapshot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One format the page can be drawn in: what it is called, what a clipboard
// and a file name call it, and how it is drawn from a snapshot. The
// clipboard and an export only list formats; neither knows how one is
// drawn. A new format is one file and one line of its platform's list.
struct PictureFormat {
    const char* name;  // as a person reads it: "PDF"
    // GTK: the MIME type; Windows: the clipboard format's name. Null: not
    // offered on the clipboard.
    const char* clipboardName;
    const char* extension;  // of a file in this format; null: none
    // The picture's bytes; nothing if they cannot be made.
    std::optional<std::string> (*draw)(const PageSnapshot& snapshot);
};

// This platform's formats, in the order a copy offers them.
const std::vector<PictureFormat>& pictureFormats();

// The format whose extension `extension` is, in any case; null if none.
const PictureFormat* formatForExtension(std::string_view extension);

// The formats of every platform; each platform's list names its own.
extern const PictureFormat kSvgFormat;
extern const PictureFormat kPngFormat;
extern const PictureFormat kPdfFormat;
extern const PictureFormat kEmfFormat;
extern const PictureFormat kDibFormat;
