#pragma once

// What the Windows clipboard calls a picture format: one of the system's
// own numbered formats (CF_ENHMETAFILE, CF_DIB), or a name that programs
// register and agree on ("PNG").
struct ClipboardFormat {
    unsigned int systemFormat = 0;         // a CF_ number; 0: a registered one
    const char* registeredName = nullptr;  // with no system format

    bool offered() const { return systemFormat != 0 || registeredName != nullptr; }
};
