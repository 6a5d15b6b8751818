/*
 * Keeps one pango layout per pair of text and font, made on first request from one shared context
 * and handed out again after that.
 */
#include "text_layouts.h"

#include <pango/pangocairo.h>

TextLayouts::TextLayouts(cairo_t* cairo, const PangoPageText& texts) : cairo_(cairo), texts_(texts)
{
}

TextLayouts::~TextLayouts()
{
    // Pointers from get are only lent: their references are given back here.
    for (auto& [key, layout] : layouts_)
        g_object_unref(layout);
    if (context_ != nullptr)
        g_object_unref(context_);
}

// What pango_cairo_create_layout makes for each call: a layout on a
// context updated from the target.
PangoLayout* TextLayouts::get(const std::string& utf8, PageFont font)
{
    // One lookup both finds and reserves the entry; its null lasts until the layout is stored
    // below.
    const auto [known, isNew] = layouts_.try_emplace({utf8, font}, nullptr);
    if (!isNew)
        return known->second;
    if (context_ == nullptr)
        context_ = pango_cairo_create_context(cairo_);
    PangoLayout* const layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, texts_.font(font));
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    known->second = layout;
    return layout;
}
