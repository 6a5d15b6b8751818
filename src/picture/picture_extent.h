#pragma once

class wxDC;

// The part of the device that a drawing touched, in device pixels at one
// pixel per page unit.
struct PictureExtent {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PictureExtent& other) const
    {
        return left == other.left && top == other.top && width == other.width &&
               height == other.height;
    }
};

// The device pixels `dc`'s drawing touched so far, both end pixels included.
PictureExtent drawnExtent(const wxDC& dc);
