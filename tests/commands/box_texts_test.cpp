/*
 * Compares the help and about boxes' texts with literal expectations, and checks the help text
 * against the README. The README test reads the "## Keys" section twice, once for its table rows
 * and once for the sentence that names the keys missing from the help, and both readings must give
 * the same set. It relies on the help's layout of a key at the start of a line, blanks and "=".
 * The paths and version come from macros that the build must define.
 */
#include "box_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

TEST(BoxTexts, HelpListsEveryKeyWithItsBlanksAndEndsEachLine)
{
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

// The README's key table says which of its keys the help box leaves out
// (it keeps its own text): exactly those it lists on no line.
TEST(BoxTexts, ReadmeNamesTheKeysTheHelpLeavesOut)
{
    std::ifstream file(ORVANE_README);
    ASSERT_TRUE(file) << ORVANE_README;
    std::stringstream readme;
    readme << file.rdbuf();
    const std::string whole = readme.str();
    const std::size_t section = whole.find("\n## Keys\n");
    ASSERT_NE(section, std::string::npos);
    // The search starts one past the section's own heading, which would otherwise be found again.
    // If no heading follows, the length is still larger than the rest and substr stops at the end.
    const std::string text = whole.substr(section, whole.find("\n## ", section + 1) - section);

    // The leading line feed lets the pattern below find a key on the first line as well.
    const std::string help = "\n" + helpText();
    std::set<std::string> leftOut;
    // The capital letter required at the start of a cell keeps out the table's "---" line.
    const std::regex row(R"(\n\| ([A-Z][^|]*?) \| [A-Z][^|]* \| [^\n]*)");
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) {
        std::stringstream keys((*it)[1].str());
        for (std::string key; std::getline(keys, key, '/');) {
            key = std::regex_replace(key, std::regex("^ +| +$"), "");
            // The line feed ties the key to the start of a line, so "UP" is not found inside
            // "Ctrl-UP".
            if (!std::regex_search(help, std::regex("\n" + key + " +=")))
                leftOut.insert(key);
        }
    }
    ASSERT_FALSE(leftOut.empty()) << "no key table read from the README";

    std::smatch said;
    ASSERT_TRUE(std::regex_search(text, said, std::regex(R"(lists the keys but ([^|/]+?) /)")));
    std::set<std::string> named;
    // Turns "A, B and C" into "A, B, C", so that one split at commas yields every name.
    const std::string list = std::regex_replace(said[1].str(), std::regex(",? and "), ", ");
    std::stringstream names(list);
    for (std::string name; std::getline(names, name, ',');)
        named.insert(std::regex_replace(name, std::regex("^ +| +$"), ""));
    // Equal sets fail both ways: for a missing key left unnamed and for a named key that the help
    // does list.
    EXPECT_EQ(named, leftOut) << said[0];
}

// The about box names the program, its tool chain and its version, with
// the shell's own line in between, and no line feed after the last line.
TEST(BoxTexts, AboutNamesProgramToolChainShellAndVersionWithNoFinalLineFeed)
{
    EXPECT_EQ(aboutTextUsing("  using a shell"), "  BPSK Spectrum Display \n"
                                                 "          ...\n"
                                                 "\n"
                                                 " Tools " +
                                                     toolChainName() +
                                                     "\n"
                                                     "  using a shell\n"
                                                     "\n"
                                                     " Orvane v" ORVANE_PROJECT_VERSION);
}

TEST(BoxTexts, ToolChainIsTheCompilerWithItsFullVersion)
{
    // MinGW-w64 builds also name the MinGW-w64 release.
    EXPECT_TRUE(std::regex_match(
        toolChainName(),
        std::regex(R"((gcc|clang) \d+\.\d+\.\d+|gcc \S+ \(MinGW-w64 \d+\.\d+\.\d+\))")))
        << toolChainName();
}
