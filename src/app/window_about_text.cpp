#include "window_about_text.h"

#include "box_texts.h"

#include <wx/version.h>  // macros only: the toolkit's version, no library

// The toolkit the window is built with, as line 4 names its compiler.
std::string aboutText()
{
    return aboutTextUsing(std::string("  using wxWidgets-") + wxVERSION_NUM_DOT_STRING);
}
