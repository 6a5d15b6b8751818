/*
 * Holds the help and about texts to their exact bytes, and the tool chain's name to a pattern, as
 * that name varies with the compiler.
 */
#include "message_texts.h"

#include <gtest/gtest.h>

#include <regex>

TEST(MessageTexts, HelpListsEveryKeyWithItsBlanksAndEndsEachLine)
{
    // One comparison covers the whole text, so a changed blank, a lost empty line or a missing
    // last line feed fails it.
    EXPECT_EQ(helpText(), "Alt-A = Auto Y-scale on/off\n"
                          "Alt-D = Dynamic Display on/off\n"
                          "Alt-R = Redraw now\n"
                          "\n"
                          "RIGHT       = increase IF BW\n"
                          "LEFT        = decrease IF BW\n"
                          "Ctrl-UP     = increase Noise\n"
                          "Ctrl-DOWN   = decrease Noise\n"
                          "UP          = increase Amplitude\n"
                          "DOWN        = decrease Amplitude\n"
                          "\n"
                          "F1    = Help.\n"
                          "F10   = About.\n");
}

// The toolkit line names the version the build found, not a fixed one: it
// used to say 3.1.4 whatever the program was built with.
TEST(MessageTexts, AboutNamesProgramToolChainAndVersionWithNoFinalLineFeed)
{
    // The name comes from toolChainName() itself, so only its place is checked here. The two
    // version macros must be string literals, since they are joined to their neighbours by
    // adjacency.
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

// The whole name must match: "gcc 13.2.0" passes and "gcc 13.2" fails, while "gcc 13-win32
// (MinGW-w64 11.0.0)" passes by the second form.
TEST(MessageTexts, ToolChainIsTheCompilerWithItsFullVersion)
{
    // MinGW-w64 builds also name the MinGW-w64 release.
    EXPECT_TRUE(std::regex_match(
        toolChainName(),
        std::regex(R"((gcc|clang) \d+\.\d+\.\d+|gcc \S+ \(MinGW-w64 \d+\.\d+\.\d+\))")))
        << toolChainName();
}
