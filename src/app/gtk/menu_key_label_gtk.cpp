/*
 * Shows a key in a GTK menu item's label by translating wx's key code and modifier flags into
 * GDK's. It changes only what the label displays and registers no accelerator.
 */
#include "menu_key_label.h"

#include <wx/accel.h>
#include <wx/menuitem.h>

#include <gtk/gtk.h>

namespace {

// The keys GTK refuses as menu accelerators and the program still uses.
guint gdkKeyFor(int keyCode)
{
    switch (keyCode) {
    case WXK_UP:
        return GDK_KEY_Up;
    case WXK_DOWN:
        return GDK_KEY_Down;
    case WXK_LEFT:
        return GDK_KEY_Left;
    case WXK_RIGHT:
        return GDK_KEY_Right;
    default:
        // Zero stands for "not one of these keys" and makes showKeyInMenuLabel leave the item as
        // it is.
        return 0;
    }
}

GdkModifierType gdkModifiersFor(int flags)
{
    // Ctrl with Shift gives GDK_CONTROL_MASK | GDK_SHIFT_MASK; a plain key gives 0.
    int modifiers = 0;
    if (flags & wxACCEL_CTRL)
        modifiers |= GDK_CONTROL_MASK;
    if (flags & wxACCEL_ALT)
        modifiers |= GDK_MOD1_MASK;
    if (flags & wxACCEL_SHIFT)
        modifiers |= GDK_SHIFT_MASK;
    return static_cast<GdkModifierType>(modifiers);
}

}  // namespace

void showKeyInMenuLabel(wxMenuItem& item, const wxAcceleratorEntry& key)
{
    const guint gdkKey = gdkKeyFor(key.GetKeyCode());
    GtkWidget* widget = item.GetMenuItem();
    if (gdkKey == 0 || widget == nullptr)
        return;
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget));
    if (label != nullptr && GTK_IS_ACCEL_LABEL(label))
        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), gdkKey, gdkModifiersFor(key.GetFlags()));
}
