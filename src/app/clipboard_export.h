#pragma once

class MyCanvas;

// Draws the page once more, with fresh noise and every pass recorded, and
// offers that one drawing on the system clipboard in the formats this
// platform's programs paste. If the drawing fails, or the clipboard cannot
// be taken, the clipboard keeps what it had; the window is never touched.
void copyPageToClipboard(MyCanvas& canvas);

// Hands what the program offers on the clipboard to a clipboard manager,
// where there is one, so that a paste still works after the program ends.
void keepClipboardAfterExit();
