#include "my_frame.h"

#include "app_version.h"
#include "box_texts.h"
#include "clipboard_export.h"
#include "command_table.h"
#include "key_routing.h"
#include "my_canvas.h"
#include "page_saving.h"
#include "toolkit_cairo_painter.h"
#include "program_random.h"
#include "window_about_text.h"
#include "window_texts.h"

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

static_assert(static_cast<int>(ID_EXIT) == static_cast<int>(wxID_EXIT),
              "the table's Exit is the toolkit's stock one");

void tellSaveFailure(wxWindow* parent, const std::string& path, const std::string& reason)
{
    wxMessageBox(wxString::FromUTF8(saveFailureText(path, reason)), kNotSavedCaption,
                 wxOK | wxICON_ERROR, parent);
}

}  // namespace

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
    EVT_MENU(ID_REFRESH_GRAPH, MyFrame::OnRedraw)
    EVT_MENU(ID_COPY_CLIPBOARD, MyFrame::OnCopy)
    EVT_MENU(ID_SAVE_PAGE, MyFrame::OnSavePage)
    EVT_MENU(ID_SAVE_TRACE, MyFrame::OnSaveTrace)
    EVT_MENU(wxID_EXIT, MyFrame::OnExit)
    EVT_MENU(ID_TOGGLE_AUTOSCALE, MyFrame::OnToggle)
    EVT_MENU(ID_TOGGLE_DYNAMIC, MyFrame::OnToggle)
    EVT_MENU(ID_REDRAW_NOW, MyFrame::OnRedraw)
    EVT_MENU(ID_NOISE_DOWN, MyFrame::OnStep)
    EVT_MENU(ID_NOISE_UP, MyFrame::OnStep)
    EVT_MENU(ID_BANDWIDTH_DOWN, MyFrame::OnStep)
    EVT_MENU(ID_BANDWIDTH_UP, MyFrame::OnStep)
    EVT_MENU(ID_AMPLITUDE_DOWN, MyFrame::OnStep)
    EVT_MENU(ID_AMPLITUDE_UP, MyFrame::OnStep)
    EVT_MENU(ID_SHOW_HELP, MyFrame::OnShowHelp)
    EVT_MENU(ID_SHOW_ABOUT, MyFrame::OnShowAbout)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(const wxSize& size, const ModelParameters& start, std::optional<unsigned> seed)
    : wxFrame(nullptr, wxID_ANY, kWindowTitle, wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE,
              "frame"),
      parameters_(start)
{
    MenuKeys menuKeys;
    wxMenuBar* menuBar = buildMenuBar(menuKeys);
    // The check marks start in step with the flags; the toolkit flips a
    // mark before it delivers the toggle, so they stay in step.
    menuBar->Check(ID_TOGGLE_AUTOSCALE, parameters_.autoScale != 0);
    menuBar->Check(ID_TOGGLE_DYNAMIC, parameters_.dynamic());
    SetMenuBar(menuBar);

    // Where the toolkit binds no plain arrow key to a menu item, the frame
    // delivers the normal items' keys itself (see key_routing.h).
    menuKeys.installIn(*this);

    CreateStatusBar(2, wxSTB_DEFAULT_STYLE, 0, "status_line");
    SetStatusText(kStatusLineText, 0);

    canvas = new MyCanvas(this, parameters_, programRandom(), seed);
    canvas->SetScrollbars(kScrollPixelsPerUnit, kScrollPixelsPerUnit, kScrollUnitsX, kScrollUnitsY,
                          0, 0, false);
}

// The menus as the command table lays them out: each item's label, a tab
// and its key, which the toolkit parses from the label.
wxMenuBar* MyFrame::buildMenuBar(MenuKeys& menuKeys)
{
    auto* menuBar = new wxMenuBar;
    for (const MenuSpec& spec : ::menuBar()) {
        auto* menu = new wxMenu;
        for (const CommandSpec* command : spec.items) {
            if (command == nullptr) {
                menu->AppendSeparator();
                continue;
            }
            // Labels are UTF-8 ("Save page as…"), whatever the locale.
            const wxString label =
                wxString::FromUTF8(std::string(command->label) + '\t' + command->key);
            const wxItemKind kind =
                command->action == CommandAction::toggle ? wxITEM_CHECK : wxITEM_NORMAL;
            menu->Append(command->id, label, wxString::FromUTF8(command->help), kind);
            if (kind == wxITEM_NORMAL)
                menuKeys.noteLabel(command->id, label);
        }
        menuBar->Append(menu, spec.title);
    }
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
    std::optional<ShownPage> shown = canvas->shownPage();
    if (!shown)
        return;
    wxFileDialog dialog(this, kSavePageCaption, wxGetCwd(), wxEmptyString,
                        wxString::FromUTF8(pictureFileTypes()), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const SaveTarget target =
        pictureSaveTarget(dialog.GetPath().utf8_string(), dialog.GetFilterIndex());
    if (std::optional<std::string> failure =
            savePicture(std::move(*shown), *target.format, target.path,
                        canvas->GetContentScaleFactor(), desktopFontResolutionScale()))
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
void MyFrame::OnToggle(wxCommandEvent& event)
{
    (parameters_.*findCommand(event.GetId())->change)();
}

// A parameter steps, bounded silently, and the page is painted anew.
void MyFrame::OnStep(wxCommandEvent& event)
{
    (parameters_.*findCommand(event.GetId())->change)();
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
