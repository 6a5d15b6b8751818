/*
 * Draws the page once and offers that drawing on the clipboard as SVG and PNG together, in one
 * composite object. If the drawing fails, the clipboard is not opened.
 */
#include "clipboard_export.h"

#include "page_picture.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <optional>
#include <string>

namespace {

constexpr const char* kSvgMimeType = "image/svg+xml";
constexpr const char* kPngMimeType = "image/png";

wxCustomDataObject* dataOfType(const char* mimeType, const std::string& bytes)
{
    auto* data = new wxCustomDataObject(wxDataFormat(mimeType));
    data->SetData(bytes.size(), bytes.data());
    return data;
}

void putOnClipboard(const std::string& svg, const std::string& png)
{
    // Closes the clipboard when it goes out of scope.
    wxClipboardLocker clipboard;
    if (!clipboard)
        return;
    auto* picture = new wxDataObjectComposite;
    // The composite owns the added objects; true makes SVG the preferred format.
    picture->Add(dataOfType(kSvgMimeType, svg), true);
    picture->Add(dataOfType(kPngMimeType, png));
    wxTheClipboard->SetData(picture);
}

}  // namespace

void copyPageToClipboard(MyCanvas& canvas)
{
    const std::optional<PagePicture> picture = drawPagePicture(canvas);
    if (picture)
        putOnClipboard(picture->svg, picture->png);
}
