#pragma once

#include <string>

namespace inidoc {

/// Case and whitespace as in the classic C locale, whatever the locale of the process.
class IniStringHelper {
public:
    static void toupper(std::string& text);
    static void ltrim(std::string& text);
    static void rtrim(std::string& text);
    static void trim(std::string& text);

    static std::string toupper_copy(std::string text);
    static std::string ltrim_copy(std::string text);
    static std::string rtrim_copy(std::string text);
    static std::string trim_copy(std::string text);
};

} // namespace inidoc
