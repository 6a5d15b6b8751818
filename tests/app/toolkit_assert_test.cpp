/*
 * Raises a toolkit assertion in a child process and matches what the installed handler prints on
 * standard error before that process dies.
 */
#include "toolkit_assert.h"

#include <gtest/gtest.h>
#include <wx/debug.h>

TEST(ToolkitAssertDeathTest, AbortHandlerPrintsTheAssertionAndEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the toolkit has started threads
    EXPECT_DEATH(
        {
            wxSetAssertHandler(abortOnToolkitAssert);
            wxFAIL_MSG("the page lost its canvas");
        },
        R"(toolkit_assert_test\.cpp:[0-9]+: toolkit assertion .* failed in .*: the page lost its canvas)");
}
