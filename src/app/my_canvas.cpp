#include "my_canvas.h"

#include "page_geometry.h"
#include "page_renderer.h"

#include <wx/dcclient.h>
#include <wx/frame.h>

#include <utility>

wxBEGIN_EVENT_TABLE(MyCanvas, wxScrolledWindow)
    EVT_PAINT(MyCanvas::OnPaint)
wxEND_EVENT_TABLE()

MyCanvas::MyCanvas(wxFrame* owner, const ModelParameters& parameters, RandomSource& random,
                   std::optional<unsigned> seed)
    : wxScrolledWindow(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL,
                       "panel"),
      parameters_(parameters), random_(random), seedOfNextDrawing_(seed),
      shownDraws_(page::kPageDrawModulus)
{
    // The page keeps its own white, the white of its pictures, whatever
    // the desktop's theme: under a dark one the canvas would clear to the
    // theme's grey and the page's black texts would vanish on it.
    SetBackgroundColour(*wxWHITE);
}

void MyCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

void MyCanvas::Draw(wxDC& dc)
{
    shownParameters_ = parameters_;
    shownSeed_ = std::exchange(seedOfNextDrawing_, std::nullopt);
    dc.SetBackground(*wxWHITE_BRUSH);
    renderPage(dc, parameters_, shownDraws_.start(random_),
               PageTarget{PageSurface::raster, CalcUnscrolledPosition(wxPoint(0, 0))});
}

RandomSource& MyCanvas::randomSource()
{
    seedOfNextDrawing_.reset();
    return random_;
}

std::optional<ShownPage> MyCanvas::shownPage() const
{
    if (!shownParameters_)
        return std::nullopt;
    return ShownPage{*shownParameters_, shownDraws_.again(), shownSeed_};
}
