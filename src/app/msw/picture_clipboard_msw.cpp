// The formats go through the plain Win32 clipboard, not the toolkit's OLE
// one: an OLE data object renders its data only when asked, which needs
// this program to still run, and some clipboards (wine's among them) never
// deliver a metafile offered that way. Handed over directly, the data
// belongs to the system and stays on the clipboard after the program ends.
#include "picture_clipboard_msw.h"

#include "picture_format.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Another program may hold the clipboard for a moment.
constexpr int kOpenAttempts = 5;
constexpr DWORD kOpenRetryMilliseconds = 10;

UINT clipboardNumber(const ClipboardFormat& format)
{
    if (format.systemFormat != 0)
        return format.systemFormat;
    return RegisterClipboardFormatA(format.registeredName);
}

// A metafile format takes a GDI metafile; every other one global memory.
void freeData(UINT format, HANDLE handle)
{
    if (format == CF_ENHMETAFILE)
        DeleteEnhMetaFile(static_cast<HENHMETAFILE>(handle));
    else
        GlobalFree(handle);
}

HANDLE dataHandle(UINT format, const std::string& bytes)
{
    if (format == CF_ENHMETAFILE)
        return SetEnhMetaFileBits(static_cast<UINT>(bytes.size()),
                                  reinterpret_cast<const BYTE*>(bytes.data()));
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (memory == nullptr)
        return nullptr;
    void* const place = GlobalLock(memory);
    if (place == nullptr) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(place, bytes.data(), bytes.size());
    GlobalUnlock(memory);
    return memory;
}

// One format's data, ours until the clipboard takes it.
class ClipboardData {
public:
    ClipboardData(UINT format, HANDLE handle) : format_(format), handle_(handle) {}
    ClipboardData(ClipboardData&& other) noexcept
        : format_(other.format_), handle_(std::exchange(other.handle_, nullptr))
    {
    }
    ClipboardData(const ClipboardData&) = delete;
    ClipboardData& operator=(const ClipboardData&) = delete;
    ClipboardData& operator=(ClipboardData&&) = delete;
    ~ClipboardData()
    {
        if (handle_ != nullptr)
            freeData(format_, handle_);
    }

    // The clipboard owns the data once it takes it.
    bool handOver()
    {
        if (SetClipboardData(format_, handle_) == nullptr)
            return false;
        handle_ = nullptr;
        return true;
    }

private:
    UINT format_;
    HANDLE handle_;
};

// Every offered format the snapshot can be drawn in, drawn before the
// clipboard is opened, so that it is held only for the hand-over.
std::vector<ClipboardData> clipboardDataOf(const PageSnapshot& snapshot)
{
    std::vector<ClipboardData> data;
    for (const DrawnFormat& drawn : drawOfferedFormats(snapshot)) {
        const UINT number = clipboardNumber(drawn.format->clipboard);
        if (number == 0)
            continue;
        if (HANDLE handle = dataHandle(number, drawn.bytes))
            data.emplace_back(number, handle);
    }
    return data;
}

bool openClipboard(HWND owner)
{
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (attempt > 0)
            Sleep(kOpenRetryMilliseconds);
        if (OpenClipboard(owner))
            return true;
    }
    return false;
}

}  // namespace

bool putPictureOnClipboard(const PageSnapshot& snapshot, HWND owner)
{
    std::vector<ClipboardData> data = clipboardDataOf(snapshot);
    if (data.empty() || !openClipboard(owner))
        return false;
    EmptyClipboard();
    bool tookAny = false;
    for (ClipboardData& format : data)
        tookAny = format.handOver() || tookAny;
    CloseClipboard();
    return tookAny;
}
