#include "spectrum_page.h"

#include "spectrum_model.h"

#include <wx/dc.h>

// Placeholder until the page elements land: computes the statistics so the
// random sequence advances as it will, and draws the title.
void drawSpectrumPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random,
                      TraceStroking)
{
    dc.DrawText("BPSK 10Mb/s signal with added white noise ", 28, 15);
    computeStatistics(parameters, random);
}
