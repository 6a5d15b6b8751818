#pragma once

class wxAcceleratorEntry;
class wxMenuItem;

// Shows a key in the item's key column, where the toolkit shows the
// accelerators it binds, without binding it: the frame delivers that key.
void showKeyInMenuLabel(wxMenuItem& item, const wxAcceleratorEntry& key);
