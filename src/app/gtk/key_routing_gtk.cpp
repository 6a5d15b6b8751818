/*
 * Collects the keys in menu labels and gives them to the frame as one accelerator table, so every
 * noteLabel call must come before installIn.
 */
#include "key_routing.h"

#include "menu_key_label.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <memory>

void MenuKeys::noteLabel(int commandId, const wxString& label)
{
    const std::unique_ptr<wxAcceleratorEntry> key(wxAcceleratorEntry::Create(label));
    if (key && key->IsOk())
        keys_.emplace_back(key->GetFlags(), key->GetKeyCode(), commandId);
}

void MenuKeys::installIn(wxFrame& frame) const
{
    // The keys that GTK dropped go back into the menus' key column.
    if (wxMenuBar* menuBar = frame.GetMenuBar()) {
        for (const wxAcceleratorEntry& key : keys_) {
            wxMenuItem* item = menuBar->FindItem(key.GetCommand());
            if (item == nullptr)
                continue;
            // GetAccel returns an object the caller must free; null means the item has no key, so
            // only such labels are changed.
            const std::unique_ptr<wxAcceleratorEntry> kept(item->GetAccel());
            if (!kept)
                showKeyInMenuLabel(*item, key);
        }
    }
    frame.SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys_.size()), keys_.data()));
}
