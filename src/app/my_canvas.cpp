#include "my_canvas.h"

#include "page_renderer.h"

#include <wx/dcclient.h>
#include <wx/frame.h>

wxBEGIN_EVENT_TABLE(MyCanvas, wxScrolledWindow)
    EVT_PAINT(MyCanvas::OnPaint)
wxEND_EVENT_TABLE()

MyCanvas::MyCanvas(wxFrame* owner, const DrawingSettings& settings,
                   const ModelParameters& parameters, RandomSource& random)
    : wxScrolledWindow(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL,
                       "panel"),
      settings_(settings), parameters_(parameters), random_(random)
{
}

void MyCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

void MyCanvas::Draw(wxDC& dc)
{
    renderPage(dc, parameters_, random_, PageTarget{PageSurface::raster, view().scroll}, settings_);
}

PageView MyCanvas::view() const
{
    // The scrolled window's own shift of a device context, in pixels.
    return PageView{parameters_, CalcUnscrolledPosition(wxPoint(0, 0)), settings_};
}
