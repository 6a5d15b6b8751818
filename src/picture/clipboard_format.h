#pragma once

// What a desktop's clipboard calls a picture format. A free desktop's (X11
// and Wayland, through GTK) calls it by its MIME type; Windows' by one of
// the system's own numbered formats (CF_ENHMETAFILE, CF_DIB) or by a name
// that programs register and agree on ("PNG"). Each platform's list of
// formats fills in what its clipboard reads; left empty, a format is not
// offered.
struct ClipboardFormat {
    const char* mimeType = nullptr;
    unsigned int systemFormat = 0;         // a CF_ number
    const char* registeredName = nullptr;  // with no system format

    bool offered() const
    {
        return mimeType != nullptr || systemFormat != 0 || registeredName != nullptr;
    }
};
