/*
 * Parses INI text line by line, filing each pair under the last header seen.
 */
#include <hud/hlp/ini.hpp>

#include <hud/hlp/strings.hpp>

namespace hud::hlp::ini {

IniData parseIni(const std::string& str) {
    IniData data;
    std::string lastHeader;

    for (std::string& line : split(str, '\n')) {
        // Inner spaces go too: "L + R" becomes "L+R".
        std::erase_if(line, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });

        if (line.starts_with('[') && line.ends_with(']')) {
            lastHeader = line.substr(1, line.size() - 2);
            data.try_emplace(lastHeader);
        } else if (const auto keyValuePair = split(line, '='); keyValuePair.size() == 2) {
            // The first of duplicate keys wins; "a=b=c" gives three pieces and is dropped.
            data[lastHeader].try_emplace(keyValuePair[0], keyValuePair[1]);
        }
    }
    return data;
}

} // namespace hud::hlp::ini
