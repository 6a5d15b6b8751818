#include "page_text_drawer.h"

#include "page_dc.h"

// Devices without pango draw every text through the device context.
class PageTextDrawer::Layouts {};

PageTextDrawer::PageTextDrawer(wxDC& dc) : dc_(dc) {}

PageTextDrawer::~PageTextDrawer() = default;

void PageTextDrawer::draw(const wxString& text, int x, int y)
{
    drawTextAt(dc_, text, x, y);
}

void PageTextDrawer::draw(const PageText& text)
{
    drawPageText(dc_, text);
}
