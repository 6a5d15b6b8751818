#include "clipboard_export.h"

#include "my_canvas.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/msw/dib.h>
#include <wx/msw/enhmeta.h>

#include <windows.h>

#include <memory>

// The page goes on the clipboard as an enhanced metafile, and beside it as a
// device-independent bitmap of the same drawing for programs that paste
// pictures only.
//
// Both go through the plain Win32 clipboard, not the toolkit's OLE one: an
// OLE data object renders its data only when asked, which needs this
// program to still run, and some clipboards (wine's among them) never
// deliver a metafile offered that way. Handed over directly, the data
// belongs to the system and stays on the clipboard after the program ends.

namespace {

// The picture's size in screen pixels, from the bounds the system worked
// out while the page was recorded.
wxSize pictureSize(HENHMETAFILE metafile)
{
    ENHMETAHEADER header{};
    if (GetEnhMetaFileHeader(metafile, sizeof header, &header) == 0)
        return wxSize();
    const RECTL& bounds = header.rclBounds;
    return wxSize(bounds.right - bounds.left + 1, bounds.bottom - bounds.top + 1);
}

// The metafile played onto white, as a packed DIB the clipboard can own;
// null if any step fails.
HGLOBAL pictureAsDib(HENHMETAFILE metafile)
{
    const wxSize size = pictureSize(metafile);
    if (size.x <= 0 || size.y <= 0)
        return nullptr;
    wxBitmap bitmap(size, 24);
    if (!bitmap.IsOk())
        return nullptr;
    {
        wxMemoryDC dc(bitmap);
        if (!dc.IsOk())
            return nullptr;
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const RECT target{0, 0, size.x, size.y};
        if (!PlayEnhMetaFile(static_cast<HDC>(dc.GetHDC()), metafile, &target))
            return nullptr;
    }  // the bitmap leaves the DC here
    return wxDIB::ConvertFromBitmap(static_cast<HBITMAP>(bitmap.GetHBITMAP()));
}

// Hands a copy of the metafile, and its bitmap if there is one, to the
// clipboard; what the clipboard does not take is freed here.
void putOnClipboard(HWND owner, HENHMETAFILE metafile)
{
    HENHMETAFILE copy = CopyEnhMetaFile(metafile, nullptr);
    if (copy == nullptr)
        return;
    HGLOBAL dib = pictureAsDib(metafile);
    if (!OpenClipboard(owner)) {
        DeleteEnhMetaFile(copy);
        if (dib != nullptr)
            GlobalFree(dib);
        return;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_ENHMETAFILE, copy) == nullptr)
        DeleteEnhMetaFile(copy);
    if (dib != nullptr && SetClipboardData(CF_DIB, dib) == nullptr)
        GlobalFree(dib);
    CloseClipboard();
}

}  // namespace

void copyPageToClipboard(MyCanvas& canvas)
{
    // In memory, no bounds given (the system derives the frame from what is
    // drawn), no description; the screen is the reference device.
    wxEnhMetaFileDC dc(wxEmptyString, 0, 0, wxEmptyString);
    if (!dc.IsOk())
        return;
    canvas.Draw(dc, PageSurface::vectorPicture);
    const std::unique_ptr<wxEnhMetaFile> metafile(dc.Close());
    if (!metafile || !metafile->IsOk())
        return;
    putOnClipboard(static_cast<HWND>(canvas.GetHandle()),
                   static_cast<HENHMETAFILE>(metafile->GetHENHMETAFILE()));
}

// Data handed to the Windows clipboard belongs to the system already.
void keepClipboardAfterExit() {}
