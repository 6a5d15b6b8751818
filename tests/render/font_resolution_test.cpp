// The resolution the toolkit lays text out at: the desktop's font
// resolution, 96 dots per inch unless the test run asks for another
// (ORVANE_TEST_FONT_DPI, with GDK_DPI_SCALE to set it). A run that asks
// for 144 and gets 96 would only repeat the default cases.

#include <gtest/gtest.h>

#include <gdk/gdk.h>
#include <pango/pangocairo.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/fontutil.h>

#include <cstdlib>

namespace {

double askedDotsPerInch()
{
    const char* asked = std::getenv("ORVANE_TEST_FONT_DPI");
    return asked != nullptr ? std::atof(asked) : 96.0;
}

// The height of `text` in `font` laid out by pango itself at 96 dpi.
int heightAt96Dpi(const wxFont& font, const char* text)
{
    PangoFontMap* const fontMap = pango_cairo_font_map_get_default();
    PangoContext* const context = pango_font_map_create_context(fontMap);
    pango_cairo_context_set_resolution(context, 96.0);
    PangoLayout* const layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
    pango_layout_set_text(layout, text, -1);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    g_object_unref(context);
    return height;
}

TEST(FontResolution, IsWhatTheTestRunAsksFor)
{
    const double asked = askedDotsPerInch();
    // What the screen's speed path scales its fonts by.
    GdkScreen* const screen = gdk_screen_get_default();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(gdk_screen_get_resolution(screen), asked);

    // What the toolkit's own drawing lays out: text as much taller than at
    // 96 dpi, give or take a pixel of rounding.
    const wxFont font(12, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    const int measured = dc.GetTextExtent("Pe(B) = -51.11 dBm").GetHeight();
    const int at96 = heightAt96Dpi(font, "Pe(B) = -51.11 dBm");
    ASSERT_GT(at96, 0);
    EXPECT_NEAR(measured, at96 * asked / 96.0, 1.0)
        << "measured " << measured << ", at 96 dpi " << at96;
}

}  // namespace
