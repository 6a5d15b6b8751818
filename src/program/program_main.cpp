// The program a user starts. It reads the command line once, without the
// toolkit: help, the version, a bad command line, the pictures, the
// figures and the trace are all done here, with no window and no display.
// Only a run that opens the window loads the toolkit (window_entry.h).

#include "app_version.h"
#include "command_line.h"
#include "command_outputs.h"
#include "export_run.h"
#include "parent_console.h"
#include "picture_format.h"
#include "program_random.h"
#include "usage_text.h"
#include "window_entry.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

namespace {

bool printed(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    useParentConsole();
    const std::variant<CommandLine, UsageError> parsed =
        parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return commandFailure(kUsageErrorStatus, error->message);
    const CommandLine& line = std::get<CommandLine>(parsed);
    if (line.help)
        return printed(usageText(pictureExtensions())) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (line.version)
        return printed(versionText(kProjectVersion)) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (!line.withoutWindow())
        return openWindow(WindowStart{line.parameters, line.seed, argv[0]});
    // Once, before the first drawing; without a seed the generator starts
    // as a never-seeded rand() does.
    startProgramRandom(line.seed);
    return runWithoutWindow(line, argv[0]);
}
