#pragma once

#include "model_parameters.h"
#include "random_source.h"
#include "repeatable_draws.h"
#include "shown_page.h"

#include <wx/scrolwin.h>

#include <optional>

// The scrolled surface that shows the page. Every paint draws the whole
// page anew, with fresh noise; what is kept of a paint is only what it took
// to draw it (its parameters and its draws), so that what the screen shows
// can be saved.
class MyCanvas : public wxScrolledWindow {
public:
    // `seed`: the one the run's draws start from, if given; the first
    // drawing of the run is named by it.
    MyCanvas(wxFrame* owner, const ModelParameters& parameters, RandomSource& random,
             std::optional<unsigned> seed = std::nullopt);

    // Draws the page on the screen as this canvas shows it, scrolled as it
    // is, through the one page renderer.
    void Draw(wxDC& dc);

    // The settings the page stands at, for a picture of it.
    const ModelParameters& parameters() const { return parameters_; }

    // Where the page's draws come from, for a drawing of its own (the
    // copy's).
    RandomSource& randomSource();

    // The page of the last paint, to be worked out again; nothing before
    // the first paint.
    std::optional<ShownPage> shownPage() const;

private:
    void OnPaint(wxPaintEvent& event);

    const ModelParameters& parameters_;
    RandomSource& random_;
    // The seed, until a drawing takes the run's first draws.
    std::optional<unsigned> seedOfNextDrawing_;
    // The last paint: its parameters, its seed and its draws.
    std::optional<ModelParameters> shownParameters_;
    std::optional<unsigned> shownSeed_;
    RepeatableDraws shownDraws_;

    wxDECLARE_EVENT_TABLE();
};
