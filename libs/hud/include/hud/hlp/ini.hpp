#pragma once

#include <map>
#include <string>

namespace hud::hlp::ini {

/// Values by section and key. Keys before the first header are in the section "".
using IniData = std::map<std::string, std::map<std::string, std::string>>;

/// Reads the overlay system's dialect: whitespace counts nowhere, there are no comments, a line
/// needs exactly one "=", and of a repeated key the first value holds.
IniData parseIni(const std::string& str);

} // namespace hud::hlp::ini
