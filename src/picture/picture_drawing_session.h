#pragma once

// What this platform's picture formats need started before they draw
// without a window, and stopped again when this goes: the toolkit's base
// where a toolkit's devices draw them, nothing where they draw on their own.
class PictureDrawingSession {
public:
    explicit PictureDrawingSession(const char* programName);
    ~PictureDrawingSession();
    PictureDrawingSession(const PictureDrawingSession&) = delete;
    PictureDrawingSession& operator=(const PictureDrawingSession&) = delete;

    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};
