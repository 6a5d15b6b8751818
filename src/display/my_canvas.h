#pragma once

#include "drawing_settings.h"
#include "model_parameters.h"
#include "random_source.h"
#include "spectrum_page.h"

#include <wx/scrolwin.h>

// The scrolled surface that shows the page. Every paint draws the whole
// page anew; nothing is kept from one paint to the next.
class MyCanvas : public wxScrolledWindow {
public:
    MyCanvas(wxFrame* owner, const DrawingSettings& settings, const ModelParameters& parameters,
             RandomSource& random);

    // The one drawing entry, for the screen and for the clipboard picture.
    void Draw(wxDC& dc, TraceStroking stroking = TraceStroking::lastPassOnly);

    // The same with the draws of `random`, for the clipboard picture:
    // `shift` moves the drawing that many device pixels up and left, and
    // `svgTraceTails` is handed to the page (see drawSpectrumPage).
    void Draw(wxDC& dc, TraceStroking stroking, RandomSource& random, wxPoint shift,
              SvgTraceTails* svgTraceTails = nullptr);

    // Where the page's draws come from.
    RandomSource& randomSource() { return random_; }

private:
    void OnPaint(wxPaintEvent& event);

    wxFrame* ownerFrame;
    const DrawingSettings& settings_;
    const ModelParameters& parameters_;
    RandomSource& random_;

    wxDECLARE_EVENT_TABLE();
};
