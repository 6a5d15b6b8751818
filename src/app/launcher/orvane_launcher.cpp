// The program a user starts. It reads the command line without the
// toolkit: the figures and the trace, which need nothing of it, are worked
// out here, so they do not wait for the toolkit and GTK to load (some 85
// libraries, most of such a run's time). Everything else (the window, the
// pictures, help, the version, a bad command line) goes to the toolkit's
// program, started in this process's place with the same arguments.

#include "command_line.h"
#include "command_outputs.h"
#include "program_random.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

namespace {

// Where the toolkit's program stands, from this program's folder: the
// same in the build tree and wherever the two are installed.
constexpr const char* kToolkitProgramFromHere = ORVANE_TOOLKIT_PROGRAM_FROM_LAUNCHER;

std::string ownFolder()
{
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    const std::string own(path.data(), static_cast<std::size_t>(length));
    return own.substr(0, own.rfind('/'));
}

int startToolkitProgram(char** argv)
{
    const std::string folder = ownFolder();
    if (folder.empty())
        return commandFailure(kFailureStatus, "cannot find where this program is");
    const std::string program = folder + "/" + kToolkitProgramFromHere;
    execv(program.c_str(), argv);
    return commandFailure(kFailureStatus, "cannot start " + program + ": " + std::strerror(errno));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::variant<CommandLine, UsageError> parsed =
        parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const CommandLine* line = std::get_if<CommandLine>(&parsed);
    if (line == nullptr || line->help || line->version || !line->exports.empty() ||
        !(line->figures.asked() || line->trace.asked()))
        return startToolkitProgram(argv);
    startProgramRandom(line->seed);
    return runReports(*line, programRandom());
}
