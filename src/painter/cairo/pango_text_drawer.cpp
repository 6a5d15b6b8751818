#include "pango_text_drawer.h"

#include <cairo.h>
#include <gdk/gdk.h>
#include <pango/pangocairo.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <map>
#include <vector>

// The layouts of one drawing, by font and text.
class PangoTextDrawer::Layouts {
public:
    ~Layouts()
    {
        for (FontLayouts& font : fonts_) {
            for (auto& [text, layout] : font.byText)
                g_object_unref(layout);
        }
    }

    PangoLayout* get(cairo_t* cairo, const wxFont& font, const wxString& text)
    {
        FontLayouts& layouts = forFont(font);
        PangoLayout*& layout = layouts.byText[text];
        if (layout == nullptr)
            layout = layOut(cairo, layouts.applied, font, text);
        return layout;
    }

private:
    struct FontLayouts {
        wxFont font;
        wxFont applied;  // as the toolkit applies it to a layout
        std::map<wxString, PangoLayout*> byText;
    };

    FontLayouts& forFont(const wxFont& font)
    {
        for (FontLayouts& known : fonts_) {
            if (known.font == font)
                return known;
        }
        // The toolkit scales the font by the screen's resolution against
        // 96 dots per inch, for text like that of the rest of the desktop.
        GdkScreen* const screen = gdk_screen_get_default();
        const float scale =
            screen != nullptr ? static_cast<float>(gdk_screen_get_resolution(screen) / 96.0) : 1.0f;
        fonts_.push_back({font, scale == 1.0f ? font : font.Scaled(scale), {}});
        return fonts_.back();
    }

    // What the toolkit's cairo context does for each text it draws.
    static PangoLayout* layOut(cairo_t* cairo, const wxFont& applied, const wxFont& font,
                               const wxString& text)
    {
        PangoLayout* const layout = pango_cairo_create_layout(cairo);
        pango_layout_set_font_description(layout, applied.GetNativeFontInfo()->description);
        const wxScopedCharBuffer utf8 = text.utf8_str();
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
        font.GTKSetPangoAttrs(layout);
        return layout;
    }

    std::vector<FontLayouts> fonts_;
};

PangoTextDrawer::PangoTextDrawer(wxDC& dc, wxGraphicsContext& context) : dc_(dc), context_(context)
{
}

PangoTextDrawer::~PangoTextDrawer() = default;

void PangoTextDrawer::draw(const wxString& text, int x, int y)
{
    const wxFont& font = dc_.GetFont();
    if (context_.GetCompositionMode() != wxCOMPOSITION_OVER ||
        dc_.GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT || !font.IsOk() || text.empty() ||
        text.find('\n') != wxString::npos) {
        drawThroughContext(text, x, y);
        return;
    }
    cairo_t* const cairo = static_cast<cairo_t*>(context_.GetNativeContext());
    if (layouts_ == nullptr)
        layouts_ = std::make_unique<Layouts>();
    PangoLayout* const layout = layouts_->get(cairo, font, text);

    const wxColour& colour = dc_.GetTextForeground();
    cairo_set_source_rgba(cairo, colour.Red() / 255.0, colour.Green() / 255.0,
                          colour.Blue() / 255.0, colour.Alpha() / 255.0);
    cairo_move_to(cairo, x, y);
    pango_cairo_show_layout(cairo, layout);
}

// What wxGCDC's DrawText does, less its bounding box; several lines, and
// another composition mode, go through the device context itself.
void PangoTextDrawer::drawThroughContext(const wxString& text, int x, int y)
{
    if (text.empty() || text.find('\n') != wxString::npos ||
        context_.GetCompositionMode() != wxCOMPOSITION_OVER) {
        dc_.DrawText(text, x, y);
        return;
    }
    if (dc_.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT)
        context_.DrawText(text, x, y);
    else
        context_.DrawText(text, x, y, context_.CreateBrush(wxBrush(dc_.GetTextBackground())));
}
