#include "box_texts.h"
#include "window_about_text.h"

#include <gtest/gtest.h>

// The toolkit line names the version the build found, not a fixed one: it
// used to say 3.1.4 whatever the program was built with.
TEST(WindowAboutText, NamesProgramToolChainToolkitAndVersionWithNoFinalLineFeed)
{
    EXPECT_EQ(aboutText(), "  BPSK Spectrum Display \n"
                           "          ...\n"
                           "\n"
                           " Tools " +
                               toolChainName() +
                               "\n"
                               "  using wxWidgets-" ORVANE_TOOLKIT_VERSION "\n"
                               "\n"
                               " Orvane v" ORVANE_PROJECT_VERSION);
}
