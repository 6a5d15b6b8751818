/*
 * Composes the texts of --help, the man page and --version as plain strings. The first two walk
 * the same option table and take each option's heading from optionSynopsis and its description
 * from optionHelp, so a change to a row shows in both. They differ in layout: usageText breaks
 * lines itself through wrapped(), while manPage leaves the filling to roff and passes its running
 * text through roff() to be escaped. The picture formats come from the caller, as they depend on
 * the platform.
 */
#include "usage_text.h"

#include "option_table.h"

#include <cstdio>

namespace {

// This and the notes below are single paragraphs without line feeds: wrapped() breaks only at
// blanks, and roff() guards only the start of its text.
constexpr const char* kSummary =
    "Shows what a spectrum analyser would display for a 10 Mb/s BPSK signal with white noise "
    "added.";
constexpr const char* kExitStatus =
    "Exit status: 0 on success, 1 when a picture cannot be drawn or a file written, or when the "
    "reader of standard output has gone away before everything is written to it (then nothing is "
    "said), 2 for a bad command line.";
constexpr const char* kWindowNote =
    "Without --export, --figures or --trace the window opens with the values given, and the keys "
    "step on from there. With any of them, no window opens and no display is needed.";
// The man page's notes, not --help's: --help says what each option does.
constexpr const char* kValuesNote =
    "The options take their values as given. The window's keys step the IF bandwidth by 1/18 of "
    "10 MHz, and each step rounds: nine steps down from 10 MHz give 4.999999999999998 MHz, 44 "
    "whole one-degree steps in the half band, where --bandwidth 5 gives 45. So at \"5.0 MHz\" the "
    "window may read one step lower than --bandwidth 5, as --bandwidth 4.999999999999998 does: "
    "P(+-B/2)/Ptot -3.388 dB against -3.303 dB.";

// An example: what it does, and the command.
struct Example {
    // Has no closing colon, as both printers add one.
    const char* purpose;
    const char* command;
};
// In --help the commands are printed unwrapped, however long, so that each can be copied as one
// line.
const Example kExamples[] = {
    {"the page for A = 3.16 mV, No = -150 dBm/Hz, B = 5 MHz in dynamic mode, as a PDF",
     "orvane --amplitude 3.16 --noise -150 --bandwidth 5 --dynamic --export page.pdf"},
    {"the same page and its figures again next week",
     "orvane --seed 7 --export page.svg --figures"},
    {"the PNG of a page to standard output, and what it plots as CSV in a file",
     "orvane --seed 3 --export - --format png --trace=csv:trace.csv >page.png"},
    {"every figure against the IF bandwidth, one CSV row per bandwidth under one header",
     "(orvane --figures=csv | head -n 1; for b in 1 2 5 10 20 50 100; do "
     "orvane --seed 1 --bandwidth \"$b\" --figures=csv | tail -n 1; done) >sweep.csv"},
};

// "--amplitude=MV" or "-h, --help"
std::string optionSynopsis(const OptionSpec& option)
{
    std::string text;
    if (option.shortName != '\0')
        text += std::string("-") + option.shortName + ", ";
    text += std::string("--") + option.longName;
    // An optional argument has its equals sign inside the brackets, as in
    // --figures[=FORMAT[:FILE]], because it can be given only in that form. A required one reads
    // --seed=N.
    if (option.argumentName != nullptr)
        text += std::string(option.argumentOptional ? "[=" : "=") + option.argumentName +
                (option.argumentOptional ? "]" : "");
    return text;
}

std::string optionHelp(const OptionSpec& option, const std::vector<std::string>& extensions)
{
    std::string text = option.help;
    if (option.listsPictureFormats != OptionSpec::Formats::none) {
        const char* dot =
            option.listsPictureFormats == OptionSpec::Formats::asExtensions ? "." : "";
        text += " (";
        // The first name has no separator before it, the last has " or ", those between have a
        // comma: svg, pdf and png as extensions give " (.svg, .pdf or .png)". With a single name
        // the first case wins, so no "or" appears.
        for (std::size_t i = 0; i < extensions.size(); ++i)
            text += std::string(i == 0                       ? ""
                                : i + 1 == extensions.size() ? " or "
                                                             : ", ") +
                    dot + extensions[i];
        text += ")";
    }
    if (option.number != nullptr) {
        // To five figures: the noise density starts at 2e-19 W/Hz, -156.99
        // dBm/Hz, which -157 is not.
        char start[32];
        std::snprintf(start, sizeof start, "%.5g", option.number->range.start);
        // The range ends in the unit, and the start value after it is in that same unit.
        text += ": " + rangeText(*option.number) + " (start " + start + ")";
    }
    return text;
}

// `text` in lines of at most `width` characters, each after `indent`
// blanks but the first.
std::string wrapped(const std::string& text, std::size_t indent, std::size_t width)
{
    std::string lines;
    // The length counts from the left margin, so the indent is part of the width: 24 and 79 leave
    // 55 characters for text. The first line's indent is counted but not written, since the caller
    // has already filled those columns.
    std::size_t lineLength = indent;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find(' ', begin);
        if (end == std::string::npos)
            end = text.size();
        const std::size_t wordLength = end - begin;
        // The one more is for the blank between words: at length 74 and width 79 a word of four
        // still fits, one of five moves down. A line that holds no word yet is never broken, so a
        // word longer than the line stands alone and overruns, without an empty line before it.
        if (lineLength > indent && lineLength + 1 + wordLength > width) {
            lines += "\n" + std::string(indent, ' ');
            lineLength = indent;
        } else if (lineLength > indent) {
            lines += ' ';
            ++lineLength;
        }
        lines.append(text, begin, wordLength);
        lineLength += wordLength;
        // Skips the blank. After the last word this is one past the size, which ends the loop.
        begin = end + 1;
    }
    return lines;
}

// roff escapes: a backslash and a leading dot or quote.
std::string roff(const std::string& text)
{
    // A bare hyphen may be set as a typographic one, which a shell would not take when copied; \-
    // keeps the option names usable. So --seed=N becomes \-\-seed=N.
    std::string escaped;
    for (char c : text) {
        if (c == '\\')
            escaped += "\\e";
        else if (c == '-')
            escaped += "\\-";
        else
            escaped += c;
    }
    // A line that starts with a dot or an apostrophe would be read as a request; \& prints nothing
    // but moves it off the start. Dots and apostrophes are copied as they are above, so the first
    // escaped character can be tested in place of the original.
    if (!escaped.empty() && (escaped[0] == '.' || escaped[0] == '\''))
        escaped.insert(0, "\\&");
    return escaped;
}

}  // namespace

std::string usageText(const std::vector<std::string>& extensions)
{
    std::string text = "Usage: orvane [OPTION]...\n";
    text += wrapped(kSummary, 0, 79) + "\n" + wrapped(kWindowNote, 0, 79) + "\n\n";
    constexpr std::size_t kHelpColumn = 24;
    constexpr std::size_t kLineWidth = 79;
    for (const OptionSpec& option : optionTable()) {
        std::string line = "  " + optionSynopsis(option);
        // At least two blanks must part the synopsis from its help. "  -h, --help" has 12
        // characters and gets 12 blanks; "  --trace[=FORMAT[:FILE]]" has 25, so its help starts on
        // the next line at the same column.
        line += line.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - line.size(), ' ')
                                               : "\n" + std::string(kHelpColumn, ' ');
        text += line + wrapped(optionHelp(option, extensions), kHelpColumn, kLineWidth) + "\n";
    }
    text += "\nExamples:\n";
    for (const Example& example : kExamples)
        text += "  " + wrapped(std::string(example.purpose) + ":", 2, 79) + "\n    " +
                example.command + "\n";
    text += "\n" + wrapped(kExitStatus, 0, kLineWidth) + "\n";
    return text;
}

std::string manPage(const std::string& version, const std::vector<std::string>& extensions)
{
    // The third field of .TH is the date; left empty, it keeps the page the same from one build
    // day to the next.
    std::string page = ".TH ORVANE 1 \"\" \"orvane " + version + "\" \"User Commands\"\n";
    page += ".SH NAME\norvane \\- spectrum analyser view of a BPSK signal with white noise\n";
    page += ".SH SYNOPSIS\n.B orvane\n[\\fIOPTION\\fR]...\n";
    page += ".SH DESCRIPTION\n" + roff(kSummary) + "\n.PP\n" + roff(kWindowNote) + "\n";
    page += ".SH OPTIONS\n";
    // .TP takes the next line as the tag and the text after it as the indented body, so the
    // synopsis must stay on one line of its own.
    for (const OptionSpec& option : optionTable())
        page += ".TP\n.B " + roff(optionSynopsis(option)) + "\n" +
                roff(optionHelp(option, extensions)) + "\n";
    page += ".SH EXAMPLES\n";
    // .nf keeps the command's line from being filled and .RS indents it; .RE and .fi undo both
    // before the next purpose.
    for (const Example& example : kExamples)
        page += roff(std::string(example.purpose) + ":") + "\n.PP\n.nf\n.RS\n" +
                roff(example.command) + "\n.RE\n.fi\n.PP\n";
    page += ".SH EXIT STATUS\n" + roff(kExitStatus) + "\n";
    page += ".SH NOTES\n" + roff(kValuesNote) + "\n";
    return page;
}

std::string versionText(const std::string& version)
{
    return "orvane " + version + "\n";
}
