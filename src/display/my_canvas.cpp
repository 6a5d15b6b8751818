/*
 * Shows the spectrum page in a scrolled window and lets callers draw it on a device context of
 * their own. Paint events and the short Draw both end in the long one, which settles the origin,
 * clears the page and draws it. Settings, parameters and random source are held by reference and
 * must outlive the canvas.
 */
#include "my_canvas.h"

#include <wx/dcclient.h>
#include <wx/frame.h>

wxBEGIN_EVENT_TABLE(MyCanvas, wxScrolledWindow)
    EVT_PAINT(MyCanvas::OnPaint)
wxEND_EVENT_TABLE()

MyCanvas::MyCanvas(wxFrame* owner, const DrawingSettings& settings,
                   const ModelParameters& parameters, RandomSource& random)
    : wxScrolledWindow(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL,
                       "panel"),
      ownerFrame(owner), settings_(settings), parameters_(parameters), random_(random)
{
}

void MyCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

void MyCanvas::Draw(wxDC& dc, TraceStroking stroking)
{
    Draw(dc, stroking, random_, wxPoint(0, 0));
}

void MyCanvas::Draw(wxDC& dc, TraceStroking stroking, RandomSource& random, wxPoint shift,
                    SvgTraceTails* svgTraceTails)
{
    PrepareDC(dc);  // scroll position
    // Has to follow the scroll setup, whose origin it adjusts: origin (0, -100) with shift (30,
    // 20) becomes (-30, -120).
    if (shift != wxPoint(0, 0))
        dc.SetDeviceOrigin(dc.GetDeviceOrigin().x - shift.x, dc.GetDeviceOrigin().y - shift.y);
    ownerFrame->PrepareDC(dc);  // the frame's fixed drawing settings
    settings_.clearForPage(dc);
    drawSpectrumPage(dc, parameters_, random, stroking, svgTraceTails);
}
