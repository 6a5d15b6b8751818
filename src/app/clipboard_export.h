#pragma once

class MyCanvas;

// Draws the page once more, with fresh noise and every pass recorded, and
// puts that one drawing on the clipboard twice: as an SVG picture
// (image/svg+xml) and as a bitmap of it (image/png) for programs that take
// no vector picture. If any step fails the clipboard keeps what it had;
// the window is never touched.
void copyPageToClipboard(MyCanvas& canvas);
