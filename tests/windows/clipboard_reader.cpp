// Reads the picture on the Windows clipboard, as another program pasting it
// would, and prints what it holds, one fact a line:
//   metafile yes|no
//   bitmap WIDTHxHEIGHT|none
//   png WIDTHxHEIGHT|none  (from the registered format "PNG")
//   font 0xPITCHANDFAMILY  (one line per font record)
//   rectangles N
//   trace-polylines N
//   largest-coordinate N
//   text X Y TEXT          (one line per text record, in drawing order)
// With --empty it empties the clipboard instead and prints nothing; with
// --file PATH it prints the facts of the metafile in that file.
// Exits with 1 if the clipboard or the file cannot be opened.

#include "metafile_records.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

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

// A PNG starts with its signature and its header chunk, which gives the
// size as two big-endian numbers.
void printPng()
{
    static const unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                           0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    constexpr std::size_t kSizeBytes = 8;
    const HANDLE png = GetClipboardData(RegisterClipboardFormatA("PNG"));
    const auto* bytes = png ? static_cast<const unsigned char*>(GlobalLock(png)) : nullptr;
    if (bytes == nullptr) {
        std::printf("png none\n");
        return;
    }
    if (GlobalSize(png) >= sizeof kStart + kSizeBytes &&
        std::memcmp(bytes, kStart, sizeof kStart) == 0) {
        const auto number = [](const unsigned char* at) {
            return (static_cast<unsigned long>(at[0]) << 24) | (at[1] << 16) | (at[2] << 8) | at[3];
        };
        std::printf("png %lux%lu\n", number(bytes + sizeof kStart),
                    number(bytes + sizeof kStart + 4));
    } else {
        std::printf("png unreadable\n");
    }
    GlobalUnlock(png);
}

// The description's two parts, the program and the picture's title, as
// "description PROGRAM | TITLE".
void printDescription(HENHMETAFILE metafile)
{
    const UINT length = GetEnhMetaFileDescriptionW(metafile, 0, nullptr);
    if (length == 0 || length == GDI_ERROR) {
        std::printf("description none\n");
        return;
    }
    std::wstring text(length, L'\0');
    GetEnhMetaFileDescriptionW(metafile, length, text.data());
    const std::size_t split = text.find(L'\0');
    const std::wstring program = text.substr(0, split);
    const std::wstring title = text.c_str() + split + 1;
    const auto utf8 = [](const std::wstring& wide) {
        std::string narrow(wide.size() * 3 + 1, '\0');
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, narrow.data(),
                                              static_cast<int>(narrow.size()), nullptr, nullptr);
        narrow.resize(bytes > 0 ? bytes - 1 : 0);
        return narrow;
    };
    std::printf("description %s | %s\n", utf8(program).c_str(), utf8(title).c_str());
}

void printMetafile(HENHMETAFILE metafile)
{
    printDescription(metafile);
    const MetafileRecords records = readMetafileRecords(metafile);
    for (const MetafileFont& font : records.fonts)
        std::printf("font 0x%02x\n", font.pitchAndFamily);
    std::printf("rectangles %d\n", records.rectangleCount);
    std::printf("trace-polylines %d\n", tracePolylineCount(records));
    std::printf("largest-coordinate %lld\n", records.largestCoordinate);
    for (const MetafileText& text : records.texts)
        std::printf("text %d %d %s\n", text.x, text.y, text.text.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--file") == 0) {
        const HENHMETAFILE metafile = GetEnhMetaFileA(argv[2]);
        if (metafile == nullptr) {
            std::fprintf(stderr, "no metafile in %s\n", argv[2]);
            return 1;
        }
        std::printf("metafile yes\n");
        printMetafile(metafile);
        DeleteEnhMetaFile(metafile);
        return 0;
    }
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
    printPng();
    if (metafile != nullptr)
        printMetafile(metafile);
    CloseClipboard();
    return 0;
}
