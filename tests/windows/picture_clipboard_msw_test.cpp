// The copy's clipboard work on Windows, with a window of the test's own:
// every format on the clipboard at once, readable as another program reads
// it; two hundred copies in a row hold no more GDI objects than one; and a
// clipboard that stays busy keeps what it had and costs nothing.

// The toolkit's own way into <windows.h> first, as the toolkit wants it.
#include "msw/picture_clipboard_msw.h"

#include "metafile_records.h"
#include "picture_format.h"
#include "scripted_random_source.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/mstream.h>

#include <windows.h>

#include <psapi.h>
#include <winternl.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kSeed = 1234;
constexpr int kCopiesInARow = 200;
// What a GDI handle table entry holds, as wine and Windows lay it out.
struct GdiHandleEntry {
    unsigned long long object;
    unsigned short processId;
    unsigned short count;
    unsigned short unique;
    unsigned char type;  // 0: free
    unsigned char flags;
    unsigned long long user;
};
constexpr std::size_t kGdiHandleTableOffset = 0xf8;  // in the x64 PEB
constexpr int kGdiHandleCount = 0x10000;

// The GDI objects this process holds. Windows counts them for
// GetGuiResources; wine answers 0 there, so the entries in use in the
// process's GDI handle table, which the PEB points to, are counted instead.
long gdiObjectCount()
{
    const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (counted != 0)
        return static_cast<long>(counted);
    PROCESS_BASIC_INFORMATION process{};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process,
                                  sizeof process, nullptr) != 0)
        return -1;
    const auto* peb = reinterpret_cast<const char*>(process.PebBaseAddress);
    const auto* table =
        *reinterpret_cast<const GdiHandleEntry* const*>(peb + kGdiHandleTableOffset);
    if (table == nullptr)
        return -1;
    const auto self = static_cast<unsigned short>(GetCurrentProcessId());
    long count = 0;
    for (int i = 0; i < kGdiHandleCount; ++i) {
        // Wine's table is the process's own and leaves the owner out.
        if (table[i].type != 0 && (table[i].processId == 0 || table[i].processId == self))
            ++count;
    }
    return count;
}

// Memory the process has committed for itself, in bytes.
std::size_t committedBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

PageSnapshot snapshotOf(RandomSource& random, double pixelScale = 1.0)
{
    std::optional<PageSnapshot> snapshot =
        takePictureSnapshot(ModelParameters(), random, pixelScale);
    EXPECT_TRUE(snapshot);
    return snapshot ? std::move(*snapshot) : PageSnapshot{};
}

// A window that owns what the test puts on the clipboard.
class ClipboardCopy : public testing::Test {
protected:
    void SetUp() override
    {
        owner_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner_, nullptr);
    }
    void TearDown() override { DestroyWindow(owner_); }

    // One Copy command: a snapshot with fresh draws, put on the clipboard.
    bool copy(double pixelScale = 1.0)
    {
        return putPictureOnClipboard(snapshotOf(random_, pixelScale), owner_);
    }

    HWND owner_ = nullptr;
    SeededRandomSource random_{kSeed};
};

// What the clipboard holds, read as a program that pastes reads it.
struct Pasted {
    bool metafile = false;
    MetafileRecords records;
    wxSize bitmap;
    wxSize png;
};

Pasted paste()
{
    Pasted pasted;
    if (!OpenClipboard(nullptr)) {
        ADD_FAILURE() << "the clipboard could not be opened";
        return pasted;
    }
    if (const auto metafile = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE))) {
        pasted.metafile = true;
        pasted.records = readMetafileRecords(metafile);
    }
    if (const HANDLE dib = GetClipboardData(CF_DIB)) {
        if (const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib))) {
            pasted.bitmap = wxSize(header->biWidth, std::abs(header->biHeight));
            GlobalUnlock(dib);
        }
    }
    if (const HANDLE png = GetClipboardData(RegisterClipboardFormatA("PNG"))) {
        if (const void* bytes = GlobalLock(png)) {
            wxMemoryInputStream stream(bytes, GlobalSize(png));
            const wxImage image(stream, wxBITMAP_TYPE_PNG);
            if (image.IsOk())
                pasted.png = image.GetSize();
            GlobalUnlock(png);
        }
    }
    CloseClipboard();
    return pasted;
}

std::vector<std::string> textsOf(const Pasted& pasted)
{
    std::vector<std::string> texts;
    for (const MetafileText& text : pasted.records.texts)
        texts.push_back(text.text);
    return texts;
}

TEST_F(ClipboardCopy, OffersTheMetafileThePngAndTheBitmapOfOneDrawing)
{
    SeededRandomSource random(kSeed);
    const PageSnapshot snapshot = snapshotOf(random);
    ASSERT_TRUE(putPictureOnClipboard(snapshot, owner_));

    const Pasted pasted = paste();
    EXPECT_TRUE(pasted.metafile);
    EXPECT_EQ(tracePolylineCount(pasted.records), 1);
    EXPECT_FALSE(pasted.records.texts.empty());
    const wxSize page(snapshot.extent.width, snapshot.extent.height);
    EXPECT_EQ(pasted.png, page);
    EXPECT_EQ(pasted.bitmap, page);
}

TEST_F(ClipboardCopy, TwoHundredInARowHoldNoMoreGdiObjectsThanOne)
{
    // The count sees an object come and go.
    const long before = gdiObjectCount();
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    EXPECT_EQ(gdiObjectCount(), before + 1);
    DeleteObject(pen);
    EXPECT_EQ(gdiObjectCount(), before);

    // The first copy makes what the toolkit keeps for good (stock pens,
    // cached fonts); later ones must add nothing.
    ASSERT_TRUE(copy());
    const long afterOne = gdiObjectCount();
    for (int i = 0; i < kCopiesInARow; ++i)
        ASSERT_TRUE(copy()) << "copy " << i;
    const long afterAll = gdiObjectCount();
    std::printf("GDI objects: %ld before the copies, %ld after one, %ld after %d more\n", before,
                afterOne, afterAll, kCopiesInARow);
    EXPECT_EQ(afterAll, afterOne);
    EXPECT_TRUE(paste().metafile);
}

// Another program holds the clipboard open for the whole time.
TEST_F(ClipboardCopy, ABusyClipboardKeepsWhatItHadAndEveryHandleIsFreed)
{
    ASSERT_TRUE(copy());
    const Pasted first = paste();
    ASSERT_TRUE(first.metafile);

    std::promise<bool> opened;
    std::promise<void> done;
    std::thread holder([&] {
        opened.set_value(OpenClipboard(nullptr) != 0);
        done.get_future().wait();
        CloseClipboard();
    });
    const bool heldOpen = opened.get_future().get();

    // Large bitmaps, so that a lost one shows in the process's memory.
    constexpr double kScale = 3.0;
    constexpr int kAttempts = 10;
    copy(kScale);  // whatever the first refused copy keeps for good
    const long objects = gdiObjectCount();
    const std::size_t memory = committedBytes();
    int refused = 0;
    for (int i = 0; i < kAttempts; ++i)
        refused += copy(kScale) ? 0 : 1;
    const long objectsAfter = gdiObjectCount();
    const std::size_t memoryAfter = committedBytes();
    done.set_value();
    holder.join();

    ASSERT_TRUE(heldOpen);
    EXPECT_EQ(refused, kAttempts);
    EXPECT_EQ(objectsAfter, objects);
    // Each refused copy drew a bitmap of several megabytes twice (PNG and
    // DIB); kept, ten would take far more than this.
    constexpr std::size_t kSlackBytes = 32u << 20;
    EXPECT_LT(memoryAfter, memory + kSlackBytes)
        << "committed memory grew from " << memory << " to " << memoryAfter;

    // The first copy's noise, not a later one's.
    const Pasted kept = paste();
    EXPECT_EQ(textsOf(kept), textsOf(first));
    EXPECT_EQ(kept.bitmap, first.bitmap);
}

}  // namespace
