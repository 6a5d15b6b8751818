#pragma once

class wxDC;

// Gives the page's texts one rendering on every raster surface, the
// screen's and a PNG's alike: grey antialiasing, slight hinting, hinted
// metrics, as fontconfig's defaults render them in a picture. An X
// display's own font settings (full hinting where none are set) would
// otherwise draw the screen's glyphs a shade apart from the PNG that saves
// them. Where the toolkit draws with GDI, nothing.
void usePageTextRendering(wxDC& dc);
