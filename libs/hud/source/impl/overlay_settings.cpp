/*
 * Reads the settings file as a whole, parses it as INI and turns the key names of one entry into a
 * mask. When the file can't be read, the caller's combination stays as it was.
 */
#include <hud/impl/overlay_settings.hpp>

#include <hud/hlp/ini.hpp>
#include <hud/hlp/strings.hpp>

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include <sys/stat.h>

namespace hud::impl {

namespace {

constexpr const char* kSettingsPath = "sdmc:/config/overlays/config.ini";
constexpr const char* kSettingsSection = "overlays";
constexpr const char* kLaunchComboKey = "key_combo";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// The whole of a regular file, or nothing.
std::optional<std::string> readFile(const char* path) {
    struct stat status {};
    if (stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    const std::unique_ptr<std::FILE, Close> file(std::fopen(path, "r"));
    if (!file)
        return std::nullopt;

    std::string text(status.st_size, '\0');
    // The size came from `stat`, so a file that has since shrunk reads short and counts as
    // unreadable.
    if (std::fread(text.data(), 1, text.size(), file.get()) != text.size())
        return std::nullopt;
    return text;
}

} // namespace

void parseOverlaySettings(u64& launchCombo) {
    std::optional<std::string> configFileData = readFile(kSettingsPath);
    if (!configFileData)
        return;
    // Left in place, the mark would hide a '[' at the start of the first line from the parser.
    if (configFileData->starts_with(kByteOrderMark))
        configFileData->erase(0, kByteOrderMark.size());

    hlp::ini::IniData parsedConfig = hlp::ini::parseIni(*configFileData);
    launchCombo = 0;
    // "L+DDOWN" becomes `KEY_L | KEY_DDOWN`; case does not matter.
    for (const std::string& name : hlp::split(parsedConfig[kSettingsSection][kLaunchComboKey], '+'))
        launchCombo |= hlp::stringToKeyCode(name);
}

} // namespace hud::impl
