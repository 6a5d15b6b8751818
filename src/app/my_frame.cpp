#include "my_frame.h"

#include "app_version.h"
#include "command_ids.h"
#include "my_canvas.h"

#include <wx/menu.h>
#include <wx/statusbr.h>

namespace {

constexpr int kScrollPixelsPerUnit = 10;
constexpr int kScrollUnitsX = 100;  // a 1000 x 2400 page
constexpr int kScrollUnitsY = 240;

}  // namespace

MyFrame::MyFrame(const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, kWindowTitle, wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE,
              "frame")
{
    wxMenuBar* menuBar = buildMenuBar();
    menuBar->Check(ID_TOGGLE_AUTOSCALE, false);
    menuBar->Check(ID_TOGGLE_DYNAMIC, false);
    SetMenuBar(menuBar);

    CreateStatusBar(2, wxSTB_DEFAULT_STYLE, 0, "status_line");
    SetStatusText("F1=Help, F10=About", 0);

    canvas = new MyCanvas(this, drawingSettings_, parameters_, random_);
    canvas->SetScrollbars(kScrollPixelsPerUnit, kScrollPixelsPerUnit, kScrollUnitsX,
                          kScrollUnitsY, 0, 0, false);
}

wxMenuBar* MyFrame::buildMenuBar()
{
    auto* file = new wxMenu;
    file->AppendSeparator();
    file->AppendSeparator();
    file->Append(ID_REFRESH_GRAPH, "Redraw s11\t", "Refresh graph");
    file->Append(ID_COPY_CLIPBOARD, "Copy\tCtrl-C", "Copy to clipboard");
    file->AppendSeparator();
    file->Append(wxID_EXIT, "Exit\tCtrl-X", "Exit");

    auto* setup = new wxMenu;
    setup->AppendCheckItem(ID_TOGGLE_AUTOSCALE, "Auto Scale\tAlt-A", "Toggle Automatic Y-scale");
    setup->AppendCheckItem(ID_TOGGLE_DYNAMIC, "Dynamic\tAlt-D", "Toggle Dynamic Redraw");
    setup->Append(ID_REDRAW_NOW, "Redraw\tAlt-R", "Redraw Spectrum Now");
    setup->AppendSeparator();
    setup->Append(ID_NOISE_DOWN, "Noise -\tCtrl-DOWN", "Decrease N");
    setup->Append(ID_NOISE_UP, "Noise +\tCtrl-UP", "Increase N");
    setup->Append(ID_BANDWIDTH_DOWN, "IF BW -\tLEFT", "Decrease BW");
    setup->Append(ID_BANDWIDTH_UP, "IF BW +\tRIGHT", "Increase BW");
    setup->Append(ID_AMPLITUDE_DOWN, "Amplitude -\tDOWN", "Decrease A");
    setup->Append(ID_AMPLITUDE_UP, "Amplitude +\tUP", "Increase A");
    setup->AppendSeparator();

    auto* help = new wxMenu;
    help->AppendSeparator();
    help->Append(ID_SHOW_HELP, "Help\tF1", "Help for Orvane");
    help->AppendSeparator();
    help->Append(ID_SHOW_ABOUT, "About\tF10", "About Orvane");

    auto* menuBar = new wxMenuBar;
    menuBar->Append(file, "File");
    menuBar->Append(setup, "Setup");
    menuBar->Append(help, "Help");
    return menuBar;
}

void MyFrame::PrepareDC(wxDC& dc)
{
    drawingSettings_.prepare(dc);
}
