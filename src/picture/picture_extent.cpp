/*
 * Converts the logical bounds a device context has gathered into a rectangle of device pixels,
 * ordering the ends so that a mirrored axis still gives a positive size.
 */
#include "picture_extent.h"

#include <wx/dc.h>

#include <algorithm>
#include <cstdlib>

PictureExtent drawnExtent(const wxDC& dc)
{
    const int x1 = dc.LogicalToDeviceX(dc.MinX());
    const int x2 = dc.LogicalToDeviceX(dc.MaxX());
    const int y1 = dc.LogicalToDeviceY(dc.MinY());
    const int y2 = dc.LogicalToDeviceY(dc.MaxY());
    return PictureExtent{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                         std::abs(y2 - y1) + 1};
}
