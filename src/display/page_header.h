#pragma once

struct PagePainter;

// Settles the page's drawing state (transparent text background, black
// text, transparent brush) and draws the title in the title font; leaves
// the text font selected.
void drawPageHeader(PagePainter& painter);
