#pragma once

#include "drawing_paths.h"
#include "plain_drawers.h"

#include <wx/colour.h>
#include <wx/pen.h>

class wxDC;

// What one drawing of the page draws with: its device context, and the
// line and text drawers of the paths chosen for it. Nothing outlives the
// drawing.
class PagePainter {
public:
    PagePainter(wxDC& device, const DrawingPaths& paths)
        : dc(device), speed_(paths.speed.get()), plainLines_(device), plainTexts_(device)
    {
    }

    wxDC& dc;

    // True on the plain paths: every call on its own, in the page's order.
    bool oneCallAtATime() const { return speed_ == nullptr; }

    LineDrawer& lines() { return speed_ ? speed_->lines() : plainLines_; }
    LineDrawer& dashes() { return speed_ ? speed_->dashes() : plainLines_; }
    TextDrawer& texts() { return speed_ ? speed_->texts() : plainTexts_; }

private:
    SpeedPaths* speed_;
    PlainLineDrawer plainLines_;
    PlainTextDrawer plainTexts_;
};

// Selects a pen of width 1 made on the spot; the context keeps its copy.
void selectPen(wxDC& dc, const wxColour& colour, wxPenStyle style);
