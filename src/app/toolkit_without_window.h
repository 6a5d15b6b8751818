#pragma once

// The toolkit started for drawing into bitmaps and files, without a window
// and without opening a display, and stopped again when this goes.
class ToolkitWithoutWindow {
public:
    explicit ToolkitWithoutWindow(const char* programName);
    ~ToolkitWithoutWindow();
    ToolkitWithoutWindow(const ToolkitWithoutWindow&) = delete;
    ToolkitWithoutWindow& operator=(const ToolkitWithoutWindow&) = delete;

    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};
