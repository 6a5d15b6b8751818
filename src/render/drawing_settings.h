#pragma once

#include <wx/colour.h>
#include <wx/dc.h>

// The main window's fixed drawing settings, applied to every device
// context before the page is drawn on it.
struct DrawingSettings {
    int textBackgroundMode = wxSOLID;
    wxMappingMode mappingMode = wxMM_TEXT;
    double userScaleX = 1.0;
    double userScaleY = 1.0;
    int logicalOriginX = 0;
    int logicalOriginY = 0;
    bool mirrorX = false;  // true: x grows to the left
    bool yUpward = false;  // true: y grows upward
    wxColour textColour = *wxBLACK;
    wxColour textBackColour = *wxLIGHT_GREY;

    // Origin, axis orientation, user scale and mapping mode, in that order.
    void prepare(wxDC& dc) const
    {
        dc.SetLogicalOrigin(logicalOriginX, logicalOriginY);
        dc.SetAxisOrientation(!mirrorX, yUpward);
        dc.SetUserScale(userScaleX, userScaleY);
        dc.SetMapMode(mappingMode);
    }

    // After prepare(), before the page: the text background mode and
    // colours, then the clear.
    void clearForPage(wxDC& dc) const
    {
        dc.SetBackgroundMode(textBackgroundMode);
        dc.SetTextForeground(textColour);
        dc.SetTextBackground(textBackColour);
        dc.Clear();
    }
};
