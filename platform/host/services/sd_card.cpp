#include "service.hpp"

#include <cstdlib>

#include <unistd.h>

namespace {

constinit Service s_fileSystem;
constinit std::atomic<bool> s_mounted = false;

} // namespace

std::filesystem::path host::consoleFolder() {
    const char* folder = std::getenv("HZCTL_CONSOLE");
    return folder && *folder ? folder : ".";
}

Result fsInitialize() {
    return s_fileSystem.open(__func__);
}

void fsExit() {
    s_fileSystem.close(__func__);
    s_mounted = false;
}

// To Linux "sdmc:/x" is a relative path, so entering the right folder is all that mounting takes.
Result fsdevMountSdmc() {
    if (const Result failure = s_fileSystem.admit(__func__))
        return failure;
    if (chdir(host::consoleFolder().c_str()) != 0)
        return host::kNotFound;
    s_mounted = true;
    return 0;
}

Result fsdevCommitDevice(const char* device) {
    if (const Result failure = s_fileSystem.admit(__func__))
        return failure;
    return s_mounted && std::string_view(device) == "sdmc" ? 0 : host::kNotFound;
}
