/*
 * Gathers the keys in menu labels, then hands them out as an accelerator table and writes them
 * back into menu items that lost theirs. Both cover only labels noted so far.
 */
#include "key_routing.h"

#include "menu_key_label.h"

#include <wx/menu.h>

#include <memory>

void MenuKeys::noteLabel(int commandId, const wxString& label)
{
    const std::unique_ptr<wxAcceleratorEntry> key(wxAcceleratorEntry::Create(label));
    if (key && key->IsOk())
        keys_.emplace_back(key->GetFlags(), key->GetKeyCode(), commandId);
}

wxAcceleratorTable MenuKeys::acceleratorTable() const
{
    return wxAcceleratorTable(static_cast<int>(keys_.size()), keys_.data());
}

void MenuKeys::showDroppedKeys(wxMenuBar& menuBar) const
{
    for (const wxAcceleratorEntry& key : keys_) {
        wxMenuItem* item = menuBar.FindItem(key.GetCommand());
        if (item == nullptr)
            continue;
        // Owned here; null means the item has no key.
        const std::unique_ptr<wxAcceleratorEntry> kept(item->GetAccel());
        if (!kept)
            showKeyInMenuLabel(*item, key);
    }
}
