/*
 * Builds the main window and turns menu commands into changes of one ModelParameters object. A
 * menu choice or its key reaches a handler by its id; a step handler changes the value and asks
 * for a repaint, and the canvas, which refers to the same object, draws with it when the paint
 * comes. Saves take what the canvas kept of its last paint, while the copy is handed the canvas
 * itself. The menus must be built before their marks are set and their keys installed.
 */
#include "my_frame.h"

#include "app_version.h"
#include "clipboard_export.h"
#include "command_ids.h"
#include "key_routing.h"
#include "message_texts.h"
#include "my_canvas.h"
#include "page_saving.h"
#include "program_random.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>

#include <string>

namespace {

// Scrolling moves in whole units, so the page shifts by multiples of 10 pixels: 240 units x 10 =
// 2400 pixels of height.
constexpr int kScrollPixelsPerUnit = 10;
constexpr int kScrollUnitsX = 100;  // a 1000 x 2400 page
constexpr int kScrollUnitsY = 240;

constexpr const char* kSavePageCaption = "Save page as";
constexpr const char* kSaveTraceCaption = "Save trace as";
constexpr const char* kNotSavedCaption = "Not saved";

// Path and reason are joined as UTF-8 and converted once; FromUTF8 gives an empty text if any byte
// of the whole is invalid.
void tellSaveFailure(wxWindow* parent, const std::string& path, const std::string& reason)
{
    wxMessageBox(wxString::FromUTF8("Cannot save " + path + ": " + reason), kNotSavedCaption,
                 wxOK | wxICON_ERROR, parent);
}

}  // namespace

// Two ids, one in File and one in Setup, lead to OnRedraw, so both items do the same.
wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
    EVT_MENU(ID_REFRESH_GRAPH, MyFrame::OnRedraw)
    EVT_MENU(ID_COPY_CLIPBOARD, MyFrame::OnCopy)
    EVT_MENU(ID_SAVE_PAGE, MyFrame::OnSavePage)
    EVT_MENU(ID_SAVE_TRACE, MyFrame::OnSaveTrace)
    EVT_MENU(wxID_EXIT, MyFrame::OnExit)
    EVT_MENU(ID_TOGGLE_AUTOSCALE, MyFrame::OnToggleAutoScale)
    EVT_MENU(ID_TOGGLE_DYNAMIC, MyFrame::OnToggleDynamic)
    EVT_MENU(ID_REDRAW_NOW, MyFrame::OnRedraw)
    EVT_MENU(ID_NOISE_DOWN, MyFrame::OnNoiseDown)
    EVT_MENU(ID_NOISE_UP, MyFrame::OnNoiseUp)
    EVT_MENU(ID_BANDWIDTH_DOWN, MyFrame::OnBandwidthDown)
    EVT_MENU(ID_BANDWIDTH_UP, MyFrame::OnBandwidthUp)
    EVT_MENU(ID_AMPLITUDE_DOWN, MyFrame::OnAmplitudeDown)
    EVT_MENU(ID_AMPLITUDE_UP, MyFrame::OnAmplitudeUp)
    EVT_MENU(ID_SHOW_HELP, MyFrame::OnShowHelp)
    EVT_MENU(ID_SHOW_ABOUT, MyFrame::OnShowAbout)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(const wxSize& size, const ModelParameters& start, std::optional<unsigned> seed)
    : wxFrame(nullptr, wxID_ANY, kWindowTitle, wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE,
              "frame"),
      parameters_(start)
{
    // Filled while the menus are built and read by installIn below, so the labels must be noted
    // first.
    MenuKeys menuKeys;
    wxMenuBar* menuBar = buildMenuBar(menuKeys);
    // The check marks start in step with the flags; the toolkit flips a
    // mark before it delivers the toggle, so they stay in step.
    menuBar->Check(ID_TOGGLE_AUTOSCALE, parameters_.autoScale != 0);
    menuBar->Check(ID_TOGGLE_DYNAMIC, parameters_.dynamic());
    // From here the frame owns the menu bar and deletes it.
    SetMenuBar(menuBar);

    // Where the toolkit binds no plain arrow key to a menu item, the frame
    // delivers the normal items' keys itself (see key_routing.h).
    menuKeys.installIn(*this);

    // Field 0 is also where the toolkit shows the help text of a highlighted menu item, in place
    // of this hint for that time.
    CreateStatusBar(2, wxSTB_DEFAULT_STYLE, 0, "status_line");
    SetStatusText("F1=Help, F10=About", 0);

    // The canvas keeps references to both members, so a handler's step reaches the next paint
    // without being passed on. The seed only names the first drawing; the generator itself was
    // started before the window.
    canvas = new MyCanvas(this, drawingSettings_, parameters_, programRandom(), seed);
    canvas->SetScrollbars(kScrollPixelsPerUnit, kScrollPixelsPerUnit, kScrollUnitsX, kScrollUnitsY,
                          0, 0, false);
}

// The bar is returned unattached, and the menus appended to it become its own.
wxMenuBar* MyFrame::buildMenuBar(MenuKeys& menuKeys)
{
    // Labels are UTF-8 ("Save page as…"), whatever the locale.
    const auto command = [&menuKeys](wxMenu* menu, int id, const char* label, const char* help) {
        // The part of the label after the tab is the item's key; the same label is noted below, so
        // the two cannot differ.
        menu->Append(id, wxString::FromUTF8(label), help);
        menuKeys.noteLabel(id, wxString::FromUTF8(label));
    };

    auto* file = new wxMenu;
    file->AppendSeparator();
    file->AppendSeparator();
    command(file, ID_REFRESH_GRAPH, "Redraw s11\t", "Refresh graph");
    command(file, ID_COPY_CLIPBOARD, "Copy\tCtrl-C", "Copy to clipboard");
    command(file, ID_SAVE_PAGE, "Save page as\u2026\tCtrl-S", "Save the page on the screen");
    command(file, ID_SAVE_TRACE, "Save trace as\u2026\tCtrl-T",
            "Save the trace on the screen as CSV");
    file->AppendSeparator();
    command(file, wxID_EXIT, "Exit\tCtrl-X", "Exit");

    auto* setup = new wxMenu;
    // The check items bypass `command`, so their Alt keys are not noted in menuKeys and rest on
    // the toolkit's own accelerators.
    setup->AppendCheckItem(ID_TOGGLE_AUTOSCALE, "Auto Scale\tAlt-A", "Toggle Automatic Y-scale");
    setup->AppendCheckItem(ID_TOGGLE_DYNAMIC, "Dynamic\tAlt-D", "Toggle Dynamic Redraw");
    command(setup, ID_REDRAW_NOW, "Redraw\tAlt-R", "Redraw Spectrum Now");
    setup->AppendSeparator();
    // The modifier tells these keys apart: Ctrl-DOWN steps the noise, DOWN alone the amplitude.
    command(setup, ID_NOISE_DOWN, "Noise -\tCtrl-DOWN", "Decrease N");
    command(setup, ID_NOISE_UP, "Noise +\tCtrl-UP", "Increase N");
    command(setup, ID_BANDWIDTH_DOWN, "IF BW -\tLEFT", "Decrease BW");
    command(setup, ID_BANDWIDTH_UP, "IF BW +\tRIGHT", "Increase BW");
    command(setup, ID_AMPLITUDE_DOWN, "Amplitude -\tDOWN", "Decrease A");
    command(setup, ID_AMPLITUDE_UP, "Amplitude +\tUP", "Increase A");
    setup->AppendSeparator();

    auto* help = new wxMenu;
    help->AppendSeparator();
    command(help, ID_SHOW_HELP, "Help\tF1", "Help for Orvane");
    help->AppendSeparator();
    command(help, ID_SHOW_ABOUT, "About\tF10", "About Orvane");

    auto* menuBar = new wxMenuBar;
    menuBar->Append(file, "File");
    menuBar->Append(setup, "Setup");
    menuBar->Append(help, "Help");
    return menuBar;
}

void MyFrame::requestRepaint()
{
    // Refresh only queues a paint. Steps that follow quickly may share one drawing, which then
    // shows the last value.
    canvas->Refresh(true);
}

void MyFrame::OnRedraw(wxCommandEvent&)
{
    requestRepaint();
}

void MyFrame::OnCopy(wxCommandEvent&)
{
    // The Windows copy uses the present parameters and takes new draws, so a toggle not yet
    // painted already shows in it.
    copyPageToClipboard(*canvas);
}

// A save takes the page of the last paint before its dialog opens: the
// dialog's closing makes the canvas paint again, with new noise. The
// dialog starts in the current directory: nothing is remembered between
// runs.
void MyFrame::OnSavePage(wxCommandEvent&)
{
    // Empty before the first paint; then there is nothing to save and no dialog opens.
    std::optional<ShownPage> shown = canvas->shownPage();
    if (!shown)
        return;
    wxFileDialog dialog(this, kSavePageCaption, wxGetCwd(), wxEmptyString,
                        wxString::FromUTF8(pictureFileTypes()), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The filter index counts from zero in the order of pictureFileTypes(), and is read only after
    // the dialog closed with OK.
    const SaveTarget target =
        pictureSaveTarget(dialog.GetPath().utf8_string(), dialog.GetFilterIndex());
    // A returned text is the reason for failure; no value means the picture was saved. The page is
    // moved out, so `shown` must not be used afterwards.
    if (std::optional<std::string> failure = savePicture(
            std::move(*shown), *target.format, target.path, canvas->GetContentScaleFactor()))
        tellSaveFailure(this, target.path, *failure);
}

void MyFrame::OnSaveTrace(wxCommandEvent&)
{
    // Taken before the dialog for the same reason as in OnSavePage, so the CSV holds the trace
    // that was on the screen.
    std::optional<ShownPage> shown = canvas->shownPage();
    if (!shown)
        return;
    wxFileDialog dialog(this, kSaveTraceCaption, wxGetCwd(), wxEmptyString, "CSV (*.csv)|*.csv",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string path = traceSavePath(dialog.GetPath().utf8_string());
    if (std::optional<std::string> failure = saveTrace(std::move(*shown), path))
        tellSaveFailure(this, path, *failure);
}

void MyFrame::OnExit(wxCommandEvent&)
{
    // The forced close cannot be vetoed by a close handler.
    Close(true);
}

// The toggles take effect at the next paint; they do not ask for one.
void MyFrame::OnToggleAutoScale(wxCommandEvent&)
{
    // The event's check state is not read: flag and mark agree only because each flips once per
    // command. A second flip here would part them.
    parameters_.toggleAutoScale();
}

void MyFrame::OnToggleDynamic(wxCommandEvent&)
{
    parameters_.toggleDynamic();
}

void MyFrame::OnNoiseDown(wxCommandEvent&)
{
    // The repaint is asked for whether or not the step changed the value, so the key brings new
    // noise in any case.
    parameters_.decreaseNoise();
    requestRepaint();
}

void MyFrame::OnNoiseUp(wxCommandEvent&)
{
    parameters_.increaseNoise();
    requestRepaint();
}

void MyFrame::OnBandwidthDown(wxCommandEvent&)
{
    parameters_.decreaseBandwidth();
    requestRepaint();
}

void MyFrame::OnBandwidthUp(wxCommandEvent&)
{
    parameters_.increaseBandwidth();
    requestRepaint();
}

void MyFrame::OnAmplitudeDown(wxCommandEvent&)
{
    parameters_.decreaseAmplitude();
    requestRepaint();
}

void MyFrame::OnAmplitudeUp(wxCommandEvent&)
{
    parameters_.increaseAmplitude();
    requestRepaint();
}

void MyFrame::OnShowHelp(wxCommandEvent&)
{
    // The box is modal: the handler returns only when it is closed.
    wxMessageBox(wxString::FromUTF8(helpText()), kHelpCaption, wxOK | wxICON_INFORMATION, this);
}

void MyFrame::OnShowAbout(wxCommandEvent&)
{
    wxMessageBox(wxString::FromUTF8(aboutText()), kAboutCaption, wxOK | wxICON_INFORMATION, this);
}
