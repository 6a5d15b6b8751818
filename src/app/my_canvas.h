#pragma once

#include "drawing_settings.h"
#include "model_parameters.h"
#include "page_view.h"
#include "random_source.h"

#include <wx/scrolwin.h>

// The scrolled surface that shows the page. Every paint draws the whole
// page anew; nothing is kept from one paint to the next.
class MyCanvas : public wxScrolledWindow {
public:
    MyCanvas(wxFrame* owner, const DrawingSettings& settings, const ModelParameters& parameters,
             RandomSource& random);

    // Draws the page on the screen as this canvas shows it, scrolled as it
    // is, through the one page renderer.
    void Draw(wxDC& dc);

    // The page as it stands, for a picture of it.
    PageView view() const;

    // Where the page's draws come from.
    RandomSource& randomSource() { return random_; }

private:
    void OnPaint(wxPaintEvent& event);

    const DrawingSettings& settings_;
    const ModelParameters& parameters_;
    RandomSource& random_;

    wxDECLARE_EVENT_TABLE();
};
