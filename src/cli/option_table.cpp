/*
 * Builds the one table of command-line options and holds the functions that store an option's
 * value in the CommandLine. Number settings come first, then flag settings, both made from the
 * settings' own lists, then the options with a take function. A take function returns nothing on
 * success or a one-line message, in which the option is named by spelled() and text from the user
 * passes through shown(). The table is made at the first call of optionTable() and stays unchanged
 * afterwards, so pointers to its rows remain valid.
 */
#include "option_table.h"

#include "command_line.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// byte above 0x7f is where char is signed.
std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::optional<std::string> takeSeed(const OptionSpec& option, const std::string& text,
                                    CommandLine& line)
{
    const std::string error =
        spelled(option) + " takes a whole number from 0 to 4294967295, not '" + shown(text) + "'";
    // Only digits pass, since strtoull would also take leading blanks and a sign. Ten characters
    // at most keep the number far below the limit of unsigned long long, so the conversion cannot
    // overflow; leading zeros count towards the ten.
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return error;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    // Ten digits can still be too many for a 32-bit seed: 4294967295 is taken, 4294967296 is
    // refused here.
    if (value > 4294967295ULL)
        return error;
    line.seed = static_cast<unsigned>(value);
    return std::nullopt;
}

std::optional<std::string> takeExport(const OptionSpec& option, const std::string& file,
                                      CommandLine& line)
{
    if (file.empty())
        return spelled(option) + " takes a file name";
    // Each use adds a file, in the order given, where the other options overwrite what an earlier
    // use stored.
    line.exports.push_back(file);
    return std::nullopt;
}

std::optional<std::string> takeFormat(const OptionSpec& option, const std::string& format,
                                      CommandLine& line)
{
    if (format.empty())
        return spelled(option) + " takes a picture format";
    // The name is stored unchecked; here only an empty one is refused. When the option is
    // repeated, the last one counts.
    line.pictureFormat = format;
    return std::nullopt;
}

// FORMAT[:FILE]: json (also when empty) or csv, to standard output or to
// FILE ("-" is standard output too).
std::optional<std::string> takeReport(const OptionSpec& option, const std::string& value,
                                      Report& report)
{
    // The first colon splits the value, so a file name may hold further colons. "csv:trace.csv"
    // gives the format csv and the file trace.csv; without a colon, find returns npos and substr
    // takes the whole value as the format.
    const std::size_t colon = value.find(':');
    const std::string format = value.substr(0, colon);
    const std::string name = lowerCase(format);  // CSV as csv, as picture formats are taken
    if (name.empty() || name == "json")
        report.format = Report::Format::json;
    else if (name == "csv")
        report.format = Report::Format::csv;
    else
        return spelled(option) + " is json or csv, not '" + shown(format) + "'";
    // An empty file stands for standard output. Clearing it first lets a repeated option replace
    // the earlier one whole: after csv:a.csv, a plain json goes to standard output and not to
    // a.csv.
    report.file.clear();
    if (colon != std::string::npos) {
        const std::string file = value.substr(colon + 1);
        // A colon promises a name, so "csv:" is an error, while "csv" and "csv:-" both mean
        // standard output.
        if (file.empty())
            return spelled(option) + " takes a file name after ':'";
        if (file != kStandardOutput)
            report.file = file;
    }
    return std::nullopt;
}

std::optional<std::string> takeFigures(const OptionSpec& option, const std::string& value,
                                       CommandLine& line)
{
    return takeReport(option, value, line.figures);
}

std::optional<std::string> takeTrace(const OptionSpec& option, const std::string& value,
                                     CommandLine& line)
{
    return takeReport(option, value, line.trace);
}

std::optional<std::string> takeHelp(const OptionSpec&, const std::string&, CommandLine& line)
{
    // Only notes the request; printing is left to whoever reads the CommandLine.
    line.help = true;
    return std::nullopt;
}

std::optional<std::string> takeVersion(const OptionSpec&, const std::string&, CommandLine& line)
{
    line.version = true;
    return std::nullopt;
}

// A setting's argument as --help names it: its unit in capitals, "/" as
// "_PER_" (MV, DBM_PER_HZ, MHZ).
std::string argumentName(const NumberSetting& setting)
{
    std::string name;
    for (const char* c = setting.unit; *c != '\0'; ++c) {
        if (*c == '/')
            name += "_PER_";
        else
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
    return name;
}

}  // namespace

const std::vector<OptionSpec>& optionTable()
{
    // The settings' argument names live as long as the table.
    static std::array<std::string, std::tuple_size_v<std::decay_t<decltype(numberSettings())>>>
        numberArguments;
    // The lambda runs once, when the table is first asked for. It fills numberArguments, which
    // therefore has to be declared before it.
    static const std::vector<OptionSpec> options = [] {
        std::vector<OptionSpec> table;
        for (std::size_t i = 0; i < numberSettings().size(); ++i) {
            const NumberSetting& setting = numberSettings()[i];
            // The row keeps only a pointer to these characters. The array never grows or moves its
            // strings, so the pointer holds; a string local to the loop would leave it dangling.
            numberArguments[i] = argumentName(setting);
            // In every row exactly one of the last three pointers, number, flag and take, is set,
            // and it tells how the option is handled. The row also keeps the address of the
            // setting itself, so numberSettings() must hand out lasting objects, not copies.
            table.push_back({'\0', setting.option, numberArguments[i].c_str(), false, setting.help,
                             &setting, nullptr, nullptr});
        }
        for (const FlagSetting& setting : flagSettings())
            table.push_back(
                {'\0', setting.option, nullptr, false, setting.help, nullptr, &setting, nullptr});
        // The order of the rows is the order in which --help and the man page list the options.
        table.insert(
            table.end(),
            {
                {'\0', "seed", "N", false,
                 "seed the noise generator with N, 0 to 4294967295: the same page and figures "
                 "again; without it the noise is that of --seed 1",
                 nullptr, nullptr, takeSeed},
                {'\0', "export", "FILE", false,
                 "write the page to FILE as the copy draws it, in the format its extension "
                 "names, or to standard output for -, in the format --format names; may be "
                 "given more than once",
                 nullptr, nullptr, takeExport, OptionSpec::Formats::asExtensions},
                {'\0', "format", "FORMAT", false,
                 "the format of the picture --export writes to - or to what is no regular file, "
                 "such as /dev/stdout",
                 nullptr, nullptr, takeFormat, OptionSpec::Formats::asNames},
                {'\0', "figures", "FORMAT[:FILE]", true,
                 "print the panel's figures to standard output, or write them to FILE, as json "
                 "(the default) or csv",
                 nullptr, nullptr, takeFigures},
                {'\0', "trace", "FORMAT[:FILE]", true,
                 "print what the page plots to standard output, or write it to FILE, as json "
                 "(the default) or csv: every trace sample of every pass (its pass, point, "
                 "sample, offset in MHz, level in dBm before it is kept inside the frame, "
                 "whether it was, and the noise-free model's level at its point), then the four "
                 "markers (offset in MHz, the page's x and y offsets, level in dBm)",
                 nullptr, nullptr, takeTrace},
                {'h', "help", nullptr, false, "print this help and exit", nullptr, nullptr,
                 takeHelp},
                {'V', "version", nullptr, false, "print the version and exit", nullptr, nullptr,
                 takeVersion},
            });
        return table;
    }();
    return options;
}

std::string spelled(const OptionSpec& option)
{
    return std::string("--") + option.longName;
}

std::string shown(const std::string& text)
{
    std::string line;
    for (const char c : text) {
        // As unsigned, bytes from 0x80 up stay above the control range, so UTF-8 text passes
        // unchanged. A line feed becomes the four characters \x0a, which keeps the message on one
        // line.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

std::string rangeText(const NumberSetting& setting)
{
    char text[80];
    // Four significant digits shorten the range for reading only, so a limit printed here may
    // differ slightly from the exact one. snprintf cuts the text at the buffer's end should a unit
    // ever be very long.
    std::snprintf(text, sizeof text, "%.4g to %.4g %s", setting.range.lowest, setting.range.highest,
                  setting.unit);
    return text;
}
