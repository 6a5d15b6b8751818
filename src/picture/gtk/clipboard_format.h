#pragma once

// What GTK's clipboard calls a picture format: its MIME type.
struct ClipboardFormat {
    const char* mimeType = nullptr;  // null: not offered

    bool offered() const { return mimeType != nullptr; }
};
