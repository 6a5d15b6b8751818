#pragma once

#include "drawing_settings.h"
#include "model_parameters.h"
#include "random_source.h"

#include <wx/frame.h>

class MyCanvas;

// The main window: menus, status bar, the canvas, and the commands.
class MyFrame : public wxFrame {
public:
    explicit MyFrame(const wxSize& size);

    // Applies the fixed drawing settings; the canvas calls it on every
    // device context it draws on.
    void PrepareDC(wxDC& dc) override;

    MyCanvas* canvas;

private:
    wxMenuBar* buildMenuBar();

    // One instance for the whole run, shared by the commands and the page.
    ModelParameters parameters_;
    CLibraryRandomSource random_;
    DrawingSettings drawingSettings_;
};
