#pragma once

#include "pango_page_text.h"

#include <cairo.h>
#include <pango/pango.h>

#include <map>
#include <string>
#include <utility>

// The texts of one drawing, each laid out once: the layouts the toolkit
// would make for each draw and measure of them, from one pango context
// made for the target as it stands, shared by all of them, instead of one
// context and one layout per call. The target's transformation and font
// options must stay as they are while these are in use.
class TextLayouts {
public:
    TextLayouts(cairo_t* cairo, const PangoPageText& texts);
    ~TextLayouts();
    TextLayouts(const TextLayouts&) = delete;
    TextLayouts& operator=(const TextLayouts&) = delete;

    PangoLayout* get(const std::string& utf8, PageFont font);

private:
    cairo_t* cairo_;
    const PangoPageText& texts_;
    PangoContext* context_ = nullptr;
    std::map<std::pair<std::string, PageFont>, PangoLayout*> layouts_;
};
