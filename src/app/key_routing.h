#pragma once

#include <wx/accel.h>
#include <wx/string.h>

#include <vector>

class wxFrame;

// The keys written in the labels of the normal menu items, collected while
// the menus are built, and made to reach their commands where the toolkit
// does not deliver them by itself.
//
// GTK (key_routing_gtk.cpp): a menu accelerator needs a modifier, so the
// toolkit drops UP, DOWN, LEFT and RIGHT from the labels; they neither
// reach their items nor show in the menus. And a key that the canvas sees
// first (an arrow, Ctrl with an arrow) is taken by the scrolled window
// before any menu. The toolkit looks at a frame's accelerator table before
// the focused window gets the key, wherever the focus is, so the frame
// carries every normal item's key and each gives exactly the item's menu
// command. Check items stay with the menu alone, because only the menu
// flips their check mark before delivering the command.
//
// Windows (key_routing_msw.cpp): the menus' own accelerators take every
// key, arrows included, before the focused window; nothing more is needed.
class MenuKeys {
public:
    // Remembers the key after the tab of a normal item's label, if any.
    void noteLabel(int commandId, const wxString& label);

    // Gives the frame, whose menu bar is in place, the noted keys.
    void installIn(wxFrame& frame) const;

private:
    std::vector<wxAcceleratorEntry> keys_;
};
