// The copy on GTK: one snapshot of the page, offered in every format of
// the picture layer's list through GTK's own clipboard in one call.
// Offering all formats at once matters on Wayland, where a clipboard offer
// cannot grow after it is made: the toolkit's wxClipboard announces one
// format at a time there, and only the last one reached other programs.
#include "clipboard_export.h"

#include "my_canvas.h"
#include "packed_text.h"
#include "picture_format.h"
#include "toolkit_cairo_painter.h"
#include "picture_offer.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <malloc.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kBitsPerByte = 8;
constexpr int kLargeBlockBytes = 256 * 1024;

GtkClipboard* systemClipboard()
{
    return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
}

// Called by GTK when a program asks for one format; `info` is the format's
// index in the picture.
void serveFormat(GtkClipboard*, GtkSelectionData* selection, guint info, gpointer owner)
{
    {
        // GTK copies the bytes; ours go when this block ends.
        const std::string bytes = static_cast<PictureOffer*>(owner)->bytes(info);
        gtk_selection_data_set(selection, gtk_selection_data_get_target(selection), kBitsPerByte,
                               reinterpret_cast<const guchar*>(bytes.data()),
                               static_cast<gint>(bytes.size()));
    }
    // Drawing a format leaves much freed heap behind (a PDF of 85 passes,
    // cairo's record of every pass); the C library keeps it unless told.
    malloc_trim(0);
}

// Called by GTK when another offer replaces this one, or at exit.
void forgetPicture(GtkClipboard*, gpointer owner)
{
    delete static_cast<PictureOffer*>(owner);
}

bool offerOnClipboard(std::unique_ptr<PictureOffer> picture)
{
    std::vector<GtkTargetEntry> targets;
    for (std::size_t format = 0; format < picture->formatCount(); ++format)
        targets.push_back(GtkTargetEntry{const_cast<gchar*>(picture->mimeType(format).c_str()), 0,
                                         static_cast<guint>(format)});
    GtkClipboard* clipboard = systemClipboard();
    if (!gtk_clipboard_set_with_data(clipboard, targets.data(), static_cast<guint>(targets.size()),
                                     serveFormat, forgetPicture, picture.get()))
        return false;   // GTK did not take the picture, so it is still ours to free
    picture.release();  // forgetPicture frees it
    // Every format may be handed to a clipboard manager at exit. Only X11
    // has such managers; elsewhere the offer would list a target that
    // serves nothing.
#ifdef GDK_WINDOWING_X11
    if (GDK_IS_X11_DISPLAY(gdk_display_get_default()))
        gtk_clipboard_set_can_store(clipboard, nullptr, 0);
#endif
    return true;
}

// Takes the snapshot and offers it in every format. Each format's bytes
// are made now and kept until a program asks: a paste is then served at
// once (LibreOffice gives up on clipboard data after 3 s and pastes a
// bitmap instead), and a format that cannot be made is left out of the
// offer instead of failing a paste. They are kept deflated where that
// pays. What the copy used, the snapshot among it, is freed on return.
void snapshotAndOffer(MyCanvas& canvas)
{
    const std::optional<PageSnapshot> snapshot =
        takePictureSnapshot(canvas.parameters(), canvas.randomSource(),
                            canvas.GetContentScaleFactor(), desktopFontResolutionScale());
    if (!snapshot)
        return;
    std::vector<PictureOffer::Format> formats;
    for (const DrawnFormat& drawn : drawOfferedFormats(*snapshot))
        formats.push_back({drawn.format->clipboard.mimeType,
                           [packed = PackedText(drawn.bytes)] { return packed.unpack(); }});
    if (!formats.empty())
        offerOnClipboard(std::make_unique<PictureOffer>(std::move(formats)));
}

}  // namespace

void copyPageToClipboard(MyCanvas& canvas)
{
    // A copy in dynamic mode passes pictures of many megabytes through the
    // heap, and GTK copies them again for each paste. Blocks this large come
    // straight from the system and go straight back when freed; left to
    // itself the C library raises this threshold after the first such block
    // and keeps the later ones in its heap.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    snapshotAndOffer(canvas);
    // The drawing leaves many megabytes of freed heap behind; the C library
    // keeps them unless told to give them back.
    malloc_trim(0);
}

void keepClipboardAfterExit()
{
    gtk_clipboard_store(systemClipboard());
}
