#pragma once

#include "page_snapshot.h"

#include <wx/msw/wrapwin.h>

// Draws the snapshot in each format this platform offers on the clipboard
// and puts them all there at once, in one opening of the clipboard, owned by
// `owner`. A format that cannot be drawn is left out; the rest are still
// offered. Whatever the clipboard does not take is freed here. Returns
// whether the clipboard took any format; if it could not be opened it keeps
// what it had.
bool putPictureOnClipboard(const PageSnapshot& snapshot, HWND owner);
