#include "clipboard_export.h"
void copyPageToClipboard(MyCanvas&) {}
