#pragma once

#include "picture_format.h"
#include "shown_page.h"

#include <optional>
#include <string>

// What File, "Save page as…" and "Save trace as…" write: the page the
// window showed at its last paint, worked out again from that paint's
// draws, never a new drawing. Toolkit-free but for the picture formats'
// own drawing; the dialogs are the frame's.

// The dialog's list of picture formats, in the platform's order: those
// with a file extension ("SVG picture (*.svg)|*.svg|…").
std::string pictureFileTypes();

// The format and the file for a name from the dialog and the list entry
// chosen in it: a name that ends in a format's extension (any case) is
// that format; any other name is the chosen entry's, its extension added.
struct SaveTarget {
    std::string path;
    const PictureFormat* format;
};
SaveTarget pictureSaveTarget(const std::string& path, int fileTypeIndex);

// The trace's file: the name, with ".csv" added where it has no extension.
std::string traceSavePath(const std::string& path);

// Writes the shown page in `format` to `path` at `pixelScale` device pixels
// per page unit (a raster's), its texts at `fontScale` (the desktop's font
// resolution against 96 dots per inch), as an export writes a picture: whole or not
// at all, an existing file's mode, owner and links kept. Only a regular
// file, or a new one, is written: a directory, a FIFO, a device or a link
// that leads nowhere is refused. Nothing, or why it was not written.
std::optional<std::string> savePicture(ShownPage shown, const PictureFormat& format,
                                       const std::string& path, double pixelScale,
                                       double fontScale = 1.0);

// The same for the trace's CSV (the command line's --trace=csv) of the
// shown page: every pass's samples, then the markers.
std::optional<std::string> saveTrace(ShownPage shown, const std::string& path);
