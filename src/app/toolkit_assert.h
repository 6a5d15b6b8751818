#pragma once

#include <wx/string.h>

// A toolkit assertion handler that prints the assertion to stderr and
// aborts: a fault ends the program at once, where a modal box would wait
// for a click that no test gives.
[[noreturn]] void abortOnToolkitAssert(const wxString& file, int line, const wxString& function,
                                       const wxString& condition, const wxString& message);
