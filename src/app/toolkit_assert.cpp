/*
 * Reports a failed toolkit assertion as one line on stderr, then aborts the process.
 */
#include "toolkit_assert.h"

#include <cstdio>
#include <cstdlib>

void abortOnToolkitAssert(const wxString& file, int line, const wxString& function,
                          const wxString& condition, const wxString& message)
{
    // The buffers from utf8_str() live until this call ends, so the pointers stay valid.
    std::fprintf(stderr, "%s:%d: toolkit assertion \"%s\" failed in %s: %s\n",
                 static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(condition.utf8_str()),
                 static_cast<const char*>(function.utf8_str()),
                 static_cast<const char*>(message.utf8_str()));
    std::abort();
}
