// The page as an enhanced metafile: every line and text a GDI record, the
// picture office programs on Windows paste as a vector graphic.
#include "picture_format.h"

#include <wx/msw/dc.h>

#include <windows.h>

#include <memory>
#include <type_traits>

namespace {

struct MetafileDeleter {
    void operator()(HENHMETAFILE metafile) const { DeleteEnhMetaFile(metafile); }
};
using Metafile = std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, MetafileDeleter>;

// In memory, with no bounds (the system frames what is drawn) and no
// description, the screen the reference device. The metafile is made here,
// not by wxEnhMetaFileDC, which always passes a description, even an empty
// one, and GDI then reads a title from beyond its end.
Metafile recordPage(const PageSnapshot& snapshot)
{
    const HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    if (recorder == nullptr)
        return nullptr;
    {
        // A metafile has no size of its own.
        wxDCTemp dc(recorder, wxSize(0, 0));
        renderSnapshot(dc, snapshot, snapshotTarget(snapshot, PageSurface::vectorPicture));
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
