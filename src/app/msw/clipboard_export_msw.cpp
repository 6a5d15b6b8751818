// The copy on Windows: one snapshot of the page, put on the clipboard in
// every format of the picture layer's list (see picture_clipboard_msw.h).
#include "clipboard_export.h"

#include "my_canvas.h"
#include "picture_clipboard_msw.h"
#include "picture_format.h"
#include "toolkit_cairo_painter.h"

void copyPageToClipboard(MyCanvas& canvas)
{
    const std::optional<PageSnapshot> snapshot =
        takePictureSnapshot(canvas.parameters(), canvas.randomSource(),
                            canvas.GetContentScaleFactor(), desktopFontResolutionScale());
    if (snapshot)
        putPictureOnClipboard(*snapshot, static_cast<HWND>(canvas.GetHandle()));
}

// Data handed to the Windows clipboard belongs to the system already.
void keepClipboardAfterExit() {}
