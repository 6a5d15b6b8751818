#include "page_text_rendering.h"

// GDI renders the page's texts one way on the screen and in a bitmap.
void usePageTextRendering(wxDC&) {}
