#pragma once

class wxDC;

// Gives the page's texts on a raster device the one rendering the cairo
// painter gives them on every raster (usePageTextRendering in
// pango_page_text.h), so that the toolkit's own drawing of a bitmap is
// that of the screen and the PNG. Where the toolkit draws with GDI,
// nothing.
void usePageTextRendering(wxDC& dc);
