// The copy on GTK: the page as SVG and as PNG, offered through GTK's own
// clipboard in one call. Offering all formats at once matters on Wayland,
// where a clipboard offer cannot grow after it is made: the toolkit's
// wxClipboard announces one format at a time there, and only the last one
// reached other programs.
#include "clipboard_export.h"

#include "lazy_picture.h"
#include "my_canvas.h"
#include "packed_text.h"
#include "page_picture.h"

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

constexpr const char* kSvgMimeType = "image/svg+xml";
constexpr const char* kPngMimeType = "image/png";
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
    // GTK copies the bytes; ours go when this returns.
    const std::string bytes = static_cast<LazyPicture*>(owner)->bytes(info);
    gtk_selection_data_set(selection, gtk_selection_data_get_target(selection), kBitsPerByte,
                           reinterpret_cast<const guchar*>(bytes.data()),
                           static_cast<gint>(bytes.size()));
}

// Called by GTK when another offer replaces this one, or at exit.
void forgetPicture(GtkClipboard*, gpointer owner)
{
    delete static_cast<LazyPicture*>(owner);
}

bool offerOnClipboard(std::unique_ptr<LazyPicture> picture)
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

// Draws the picture and offers it; what the drawing used is freed on return.
void drawAndOffer(MyCanvas& canvas)
{
    std::optional<PagePicture> drawn = drawPagePicture(canvas.view(), canvas.randomSource());
    if (!drawn)
        return;
    // Both are made already. The SVG, many megabytes in dynamic mode, stays
    // on offer deflated and is inflated for each request; the PNG is small.
    const PackedText svg(drawn->svg);
    drawn->svg = std::string();
    std::vector<LazyPicture::Format> formats;
    formats.push_back({kSvgMimeType, [svg] { return svg.unpack(); }});
    formats.push_back({kPngMimeType, [png = std::move(drawn->png)] { return png; }});
    offerOnClipboard(std::make_unique<LazyPicture>(std::move(formats)));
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
    drawAndOffer(canvas);
    // The drawing leaves many megabytes of freed heap behind; the C library
    // keeps them unless told to give them back.
    malloc_trim(0);
}

void keepClipboardAfterExit()
{
    gtk_clipboard_store(systemClipboard());
}
