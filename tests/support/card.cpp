#include "card.hpp"

#include <host/console.hpp>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <sys/resource.h>

namespace fs = std::filesystem;

ScratchConsole::ScratchConsole() {
    std::string folder = fs::temp_directory_path() / "hzctl-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::system_error(errno, std::generic_category(), folder);
    m_folder = folder;
    fs::current_path(m_folder);
    fs::create_directories("sdmc:/config");
    unsetenv("HZCTL_CONSOLE");
    host::reset();
}

ScratchConsole::~ScratchConsole() {
    fs::current_path(m_previousFolder);
    fs::remove_all(m_folder);
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::optional<std::string> readFile(const fs::path& path) {
    if (!fs::is_regular_file(path))
        return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::string configOfTitles(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\n[01" + std::to_string(1'000'000'000 + i) + "0000]\n; Title " +
                std::to_string(i) +
                "\ndocked_cpu=1785\ndocked_gpu=921\ndocked_mem=1600"
                "\nhandheld_cpu=1020\nhandheld_gpu=460\nhandheld_mem=1331\n";
    return text;
}

void limitFileSize(std::size_t bytes, BeyondLimit consequence) {
    const rlimit noCoreDump{0, 0};
    const rlimit size{bytes, bytes};
    setrlimit(RLIMIT_CORE, &noCoreDump);
    setrlimit(RLIMIT_FSIZE, &size);
    std::signal(SIGXFSZ, consequence == BeyondLimit::WriteFails ? SIG_IGN : SIG_DFL);
}
