#pragma once

#include "model_parameters.h"

#include <wx/frame.h>

#include <optional>

class MenuKeys;
class MyCanvas;

// The main window: menus, status bar, the canvas, and the commands.
class MyFrame : public wxFrame {
public:
    // The window starts with `start`'s values; the keys step on from there.
    // `seed`: the one the run's draws start from, if the command line gave
    // one.
    MyFrame(const wxSize& size, const ModelParameters& start,
            std::optional<unsigned> seed = std::nullopt);

    MyCanvas* canvas;

private:
    // The menu bar of the command table; the normal items' keys are noted
    // in menuKeys.
    wxMenuBar* buildMenuBar(MenuKeys& menuKeys);

    // Command handlers: a parameter step and its repaint, a toggle, a
    // repaint alone, a message box, the copy, a save, or the exit.
    void OnRedraw(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnSavePage(wxCommandEvent& event);
    void OnSaveTrace(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnToggle(wxCommandEvent& event);
    void OnStep(wxCommandEvent& event);
    void OnShowHelp(wxCommandEvent& event);
    void OnShowAbout(wxCommandEvent& event);

    // Asks for a new paint of the whole canvas, background erased.
    void requestRepaint();

    // One instance for the whole run, shared by the commands and the page.
    ModelParameters parameters_;

    wxDECLARE_EVENT_TABLE();
};
