// Reads the picture on the Windows clipboard, as another program pasting it
// would, and prints what it holds, one fact a line:
//   metafile yes|no
//   bitmap WIDTHxHEIGHT|none
//   rectangles N
//   trace-polylines N
//   largest-coordinate N
//   text X Y TEXT          (one line per text record, in drawing order)
// With --empty it empties the clipboard instead and prints nothing.
// Exits with 1 if the clipboard cannot be opened.

#include "metafile_records.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// Another program may hold the clipboard for a moment.
bool openClipboardSoon()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr))
            return true;
        Sleep(100);
    }
    return false;
}

void printBitmap()
{
    const HANDLE dib = GetClipboardData(CF_DIB);
    const auto* header = dib ? static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib)) : nullptr;
    if (header == nullptr) {
        std::printf("bitmap none\n");
        return;
    }
    std::printf("bitmap %ldx%ld\n", header->biWidth, header->biHeight);
    GlobalUnlock(dib);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!openClipboardSoon()) {
        std::fprintf(stderr, "the clipboard stayed busy\n");
        return 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "--empty") == 0) {
        EmptyClipboard();
        CloseClipboard();
        return 0;
    }
    const auto metafile = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
    std::printf("metafile %s\n", metafile ? "yes" : "no");
    printBitmap();
    if (metafile != nullptr) {
        const MetafileRecords records = readMetafileRecords(metafile);
        std::printf("rectangles %d\n", records.rectangleCount);
        std::printf("trace-polylines %d\n", tracePolylineCount(records));
        std::printf("largest-coordinate %lld\n", records.largestCoordinate);
        for (const MetafileText& text : records.texts)
            std::printf("text %d %d %s\n", text.x, text.y, text.text.c_str());
    }
    CloseClipboard();
    return 0;
}
