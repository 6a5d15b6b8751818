#include "screenless_svg_device.h"

#include "known_toolkit.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>

namespace {

// Measures as the SVG device's screen does at 96 dots per inch, which is
// what it scales the screen to: without a display the toolkit's cairo
// contexts draw fonts unscaled.
class ScreenlessSvgImpl final : public wxSVGFileDCImpl {
public:
    ScreenlessSvgImpl(wxDC* owner, const wxString& fileName)
        // The device takes its owner as a wxSVGFileDC only to keep it as a
        // plain wxDC (on the known releases it never uses what a wxSVGFileDC
        // adds). The owner is a wxDC still being made, so it is handed over
        // as the same address, never converted as if it were a wxSVGFileDC.
        : wxSVGFileDCImpl(static_cast<wxSVGFileDC*>(static_cast<void*>(owner)), fileName, 0, 0),
          bitmap_(1, 1, 24), measuring_(bitmap_)
    {
        SetBitmapHandler(new wxSVGBitmapEmbedHandler);
    }

    wxCoord GetCharHeight() const override
    {
        measuring_.SetFont(GetFont());
        return measuring_.GetCharHeight();
    }

    wxCoord GetCharWidth() const override
    {
        measuring_.SetFont(GetFont());
        return measuring_.GetCharWidth();
    }

private:
    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* font) const override
    {
        measuring_.SetFont(font != nullptr ? *font : GetFont());
        measuring_.GetTextExtent(text, width, height, descent, externalLeading);
    }

    wxBitmap bitmap_;
    mutable wxMemoryDC measuring_;
};

class ScreenlessSvgDC final : public wxDC {
public:
    explicit ScreenlessSvgDC(const wxString& fileName) : wxDC(new ScreenlessSvgImpl(this, fileName))
    {
    }
};

}  // namespace

std::unique_ptr<wxDC> makeScreenlessSvgDevice(const wxString& fileName)
{
    if (!kToolkitInsidesKnown)
        return nullptr;
    return std::make_unique<ScreenlessSvgDC>(fileName);
}
