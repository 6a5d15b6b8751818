// The page's fonts and text measure without the toolkit (pango_page_text.h)
// against the toolkit's own: the same pango fonts as its fixed-pitch
// wxFonts, scaled as its cairo contexts scale them at the run's font
// resolution, and every text of the page measured as the toolkit's devices
// measure it for a picture's bounds: the bitmap device that measures for
// the SVG picture without a display, and the SVG device itself on one.

#include "cairo_page_painter.h"
#include "model_constants.h"
#include "page_fonts.h"
#include "parameter_corners.h"
#include "scripted_random_source.h"
#include "spectrum_page.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/fontutil.h>

#include <set>
#include <string>
#include <utility>

namespace {

// What the toolkit scales its cairo contexts' fonts by.
double resolutionScale()
{
    return gdk_screen_get_resolution(gdk_screen_get_default()) / 96.0;
}

std::string described(const PangoFontDescription* description)
{
    char* const text = pango_font_description_to_string(description);
    std::string result = text;
    g_free(text);
    return result;
}

TEST(PageFonts, AreTheToolkitsFixedPitchFontsScaledAsItScalesThem)
{
    const auto scale = static_cast<float>(resolutionScale());
    PangoPageText texts(resolutionScale());
    for (const PageFont font : {PageFont::text, PageFont::title}) {
        const wxFont toolkit = scale == 1.0f ? pageFont(font) : pageFont(font).Scaled(scale);
        const PangoFontDescription* expected = toolkit.GetNativeFontInfo()->description;
        EXPECT_TRUE(pango_font_description_equal(texts.font(font), expected))
            << described(texts.font(font)) << " against the toolkit's " << described(expected);
    }
}

// Every text a page draws, with its font.
class TextsOfThePage final : public PagePainter {
public:
    void line(const AxisLine&, const DrawStyle&) override {}
    void text(const std::string& text, int, int, const DrawStyle& style) override
    {
        texts.emplace(text, style.font);
    }
    void rectangle(const PageRect&, const DrawStyle&) override {}
    void points(const std::vector<PagePoint>&, const DrawStyle&) override {}
    void polyline(const std::vector<PagePoint>&, const DrawStyle&) override {}
    PageSize textSize(const std::string&, PageFont) override { return {}; }

    std::set<std::pair<std::string, PageFont>> texts;
};

std::set<std::pair<std::string, PageFont>> pageTexts()
{
    TextsOfThePage collector;
    for (const ParameterCorner& corner :
         {ParameterCorner{false, false, false, 0, 1},
          boundCombination(7, 1, model::kPassCountDynamic), boundCombination(1, 0, 1)}) {
        SeededRandomSource random(11);
        drawSpectrumPage(collector, corner.parameters(), random);
    }
    return collector.texts;
}

TEST(TextMeasure, IsTheToolkitsMeasureForAPicturesBounds)
{
    const std::set<std::pair<std::string, PageFont>> texts = pageTexts();
    ASSERT_GT(texts.size(), 40u);
    PangoPageText pango(resolutionScale());
    // What the SVG device measures on without a display: a bitmap's device.
    wxBitmap pixel(1, 1, 24);
    wxMemoryDC bitmapDevice(pixel);
    wxSVGFileDC svgDevice(wxEmptyString, 0, 0);
    int measured = 0;
    for (const auto& [text, font] : texts) {
        SCOPED_TRACE(text);
        const PageSize size = pango.measure(text, font);
        const wxFont toolkitFont = pageFont(font);
        for (wxDC* device : {static_cast<wxDC*>(&bitmapDevice), static_cast<wxDC*>(&svgDevice)}) {
            wxCoord width = 0;
            wxCoord height = 0;
            device->GetTextExtent(wxString::FromUTF8(text), &width, &height, nullptr, nullptr,
                                  &toolkitFont);
            EXPECT_EQ(size.width, width) << (device == &svgDevice ? "SVG device" : "bitmap");
            EXPECT_EQ(size.height, height) << (device == &svgDevice ? "SVG device" : "bitmap");
        }
        measured += size.width > 0 && size.height > 0;
    }
    EXPECT_EQ(measured, static_cast<int>(texts.size()));
}

}  // namespace
