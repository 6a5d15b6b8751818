// The page as an enhanced metafile: every line and text a GDI record, the
// picture office programs on Windows paste as a vector graphic.
#include "picture_format.h"

#include "picture_description.h"
#include "snapshot_rendering.h"

#include <wx/msw/dc.h>

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace {

struct MetafileDeleter {
    void operator()(HENHMETAFILE metafile) const { DeleteEnhMetaFile(metafile); }
};
using Metafile = std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, MetafileDeleter>;

// A metafile's description: the program that made it, a zero, the
// picture's title, two zeros.
std::wstring metafileDescription(const PictureDescription& description)
{
    std::wstring text = wxString::FromUTF8(description.creator).ToStdWstring();
    text += L'\0';
    text +=
        wxString::FromUTF8(description.title + " (" + description.settings + ")").ToStdWstring();
    text += L'\0';
    return text;  // the string's own terminator is the second zero
}

// In memory, with no bounds (the system frames what is drawn), the screen
// the reference device, and a description in the form GDI reads. The
// metafile is made here, not by wxEnhMetaFileDC, which passes a
// description without its closing zeros, so GDI reads a title from beyond
// its end.
Metafile recordPage(const PageSnapshot& snapshot)
{
    const std::wstring description = metafileDescription(describePicture(snapshot));
    const HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, description.c_str());
    if (recorder == nullptr)
        return nullptr;
    {
        // A metafile has no size of its own.
        wxDCTemp dc(recorder, wxSize(0, 0));
        renderSnapshot(dc, snapshot, PageSurface::vectorPicture);
    }  // leaves the recorder to be closed here
    return Metafile(CloseEnhMetaFile(recorder));
}

std::optional<std::string> drawEmfPicture(const PageSnapshot& snapshot)
{
    const Metafile metafile = recordPage(snapshot);
    if (!metafile)
        return std::nullopt;
    const UINT size = GetEnhMetaFileBits(metafile.get(), 0, nullptr);
    if (size == 0)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (GetEnhMetaFileBits(metafile.get(), size, reinterpret_cast<BYTE*>(bytes.data())) != size)
        return std::nullopt;
    return bytes;
}

}  // namespace

const PictureFormat kEmfFormat{"EMF", "emf", drawEmfPicture};
