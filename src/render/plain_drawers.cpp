/*
 * Passes lines and texts straight to the wxDC, one device call for each.
 */
#include "plain_drawers.h"

#include <wx/dc.h>

void PlainLineDrawer::draw(const std::vector<AxisLine>& lines)
{
    for (const AxisLine& line : lines)
        dc_.DrawLine(line.fromX, line.fromY, line.toX, line.toY);
}

void PlainTextDrawer::draw(const wxString& text, int x, int y)
{
    dc_.DrawText(text, x, y);
}
