#pragma once

#include "page_snapshot.h"

#include <string>

// What a picture says about itself, for the viewers, editors and screen
// readers that show it: the page's title, the program that made it, and
// the settings and seed that draw it again.
struct PictureDescription {
    std::string title;     // "BPSK 10Mb/s signal with added white noise"
    std::string creator;   // "Orvane 2023.02.09"
    std::string settings;  // "A = 1 mV, No = -156.99 dBm/Hz, B = 10 MHz, ..."
};

PictureDescription describePicture(const PageSnapshot& snapshot);
