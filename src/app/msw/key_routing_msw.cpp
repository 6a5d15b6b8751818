#include "key_routing.h"

// The menus' own accelerators serve on Windows (see key_routing.h).
void MenuKeys::noteLabel(int, const wxString&) {}

void MenuKeys::installIn(wxFrame&) const {}
