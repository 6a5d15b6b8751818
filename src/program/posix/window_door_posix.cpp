#include "window_entry.h"

#include "command_outputs.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Where the window's module stands, from this program's folder: the same
// in the build tree and wherever the two are installed.
constexpr const char* kWindowModuleFromHere = ORVANE_WINDOW_MODULE_FROM_PROGRAM;

std::string ownFolder()
{
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    const std::string own(path.data(), static_cast<std::size_t>(length));
    return own.substr(0, own.rfind('/'));
}

}  // namespace

// The toolkit and GTK come with the module, loaded here, for this run
// alone.
int openWindow(const WindowStart& start)
{
    const std::string folder = ownFolder();
    if (folder.empty())
        return commandFailure(kFailureStatus, "cannot find where this program is");
    const std::string module = folder + "/" + kWindowModuleFromHere;
    void* const handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return commandFailure(kFailureStatus, std::string("cannot load the window: ") + dlerror());
    using Entry = int (*)(const WindowStart*);
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kWindowEntryName));
    if (entry == nullptr)
        return commandFailure(kFailureStatus, module + " has no window in it");
    return entry(&start);
}
