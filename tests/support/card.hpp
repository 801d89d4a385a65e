#pragma once

#include <filesystem>
#include <optional>
#include <string>

inline const std::string kConfigFile = "sdmc:/config/hzctl/config.ini";
inline const std::string kComboFile = "sdmc:/config/overlays/config.ini";
inline const std::string kModuleFile = "sdmc:/atmosphere/contents/00FF0000687A63FF/exefs.nsp";
inline const std::string kBootFlag = "sdmc:/atmosphere/contents/00FF0000687A63FF/flags/boot2.flag";

/// While it lives, the process is inside a new console folder whose card holds only "config".
class ScratchConsole {
public:
    ScratchConsole();
    ScratchConsole(const ScratchConsole&) = delete;
    ScratchConsole& operator=(const ScratchConsole&) = delete;
    ~ScratchConsole();

private:
    std::filesystem::path m_previousFolder = std::filesystem::current_path();
    std::filesystem::path m_folder;
};

/// Makes the folders on the way.
void writeFile(const std::filesystem::path& path, const std::string& text);
std::optional<std::string> readFile(const std::filesystem::path& path);

/// A module configuration in normal form, with `count` titles that each have all six clocks set.
std::string configOfTitles(int count);

enum class BeyondLimit { WriteFails, ProcessDies };

/// For good, so only for a child process: no file may grow beyond `bytes`.
void limitFileSize(std::size_t bytes, BeyondLimit consequence);
