/*
 * Answers text measurements through one memory device context that lives as long as the object,
 * passing the font with each query instead of selecting it into the context.
 */
#include "toolkit_text_metrics.h"

#include "page_fonts.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace {

class ToolkitTextMetrics final : public PageTextMetrics {
public:
    // A memory context needs a bitmap to be usable; one pixel is enough, as nothing is drawn.
    ToolkitTextMetrics() : bitmap_(1, 1, 24), dc_(bitmap_) {}

    PageSize size(const std::string& text, PageFont font) override
    {
        wxCoord width = 0;
        wxCoord height = 0;
        const wxFont measured = pageFont(font);
        dc_.GetTextExtent(wxString::FromUTF8(text), &width, &height, nullptr, nullptr, &measured);
        return {width, height};
    }

    int ascent(PageFont font) override
    {
        wxCoord width = 0;
        wxCoord height = 0;
        wxCoord descent = 0;
        const wxFont measured = pageFont(font);
        // With a height of 16 and a descent of 4, the ascent is 12.
        dc_.GetTextExtent("0", &width, &height, &descent, nullptr, &measured);
        return height - descent;
    }

private:
    // Declared before the context, which is constructed on it and destroyed first.
    wxBitmap bitmap_;
    wxMemoryDC dc_;
};

}  // namespace

std::shared_ptr<PageTextMetrics> makeToolkitTextMetrics()
{
    return std::make_shared<ToolkitTextMetrics>();
}
