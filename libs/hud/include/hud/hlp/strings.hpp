#pragma once

#include <switch.h>

#include <string>
#include <string_view>
#include <vector>

namespace hud::hlp {

/// Empty pieces count, so there is always one more piece than `str` has delimiters.
std::vector<std::string> split(const std::string& str, char delim);

/// Compares without regard to ASCII case, whatever the locale.
bool equalsIgnoringCase(std::string_view left, std::string_view right);

/// The mask of the key that `value` names, in any case; 0 when it names none.
u64 stringToKeyCode(const std::string& value);

} // namespace hud::hlp
