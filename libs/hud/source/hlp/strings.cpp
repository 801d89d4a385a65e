/*
 * Splits strings, compares them without regard to ASCII case, and finds the mask for a key name by
 * a linear search of a fixed table.
 */
#include <hud/hlp/strings.hpp>

#include <algorithm>

namespace hud::hlp {

namespace {

struct KeyName {
    std::string_view name;
    u64 mask;
};

constexpr KeyName kKeyNames[] = {
    {"A", KEY_A},         {"B", KEY_B},       {"X", KEY_X},           {"Y", KEY_Y},
    {"LS", KEY_LSTICK},   {"RS", KEY_RSTICK}, {"L", KEY_L},           {"R", KEY_R},
    {"ZL", KEY_ZL},       {"ZR", KEY_ZR},     {"PLUS", KEY_PLUS},     {"MINUS", KEY_MINUS},
    {"DLEFT", KEY_DLEFT}, {"DUP", KEY_DUP},   {"DRIGHT", KEY_DRIGHT}, {"DDOWN", KEY_DDOWN},
    {"SL", KEY_SL},       {"SR", KEY_SR},
};

} // namespace

std::vector<std::string> split(const std::string& str, char delim) {
    std::vector<std::string> pieces;
    std::size_t previous = 0;
    for (std::size_t current = str.find(delim); current != std::string::npos;
         current = str.find(delim, previous)) {
        pieces.push_back(str.substr(previous, current - previous));
        previous = current + 1;
    }
    // The rest counts as a piece even when empty: "A+" gives "A" and "", and an empty string gives
    // one empty piece.
    pieces.push_back(str.substr(previous));
    return pieces;
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    // Bytes outside a to z pass unchanged, whatever the locale.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    return std::ranges::equal(left, right, {}, upper, upper);
}

u64 stringToKeyCode(const std::string& value) {
    for (const auto& [name, mask] : kKeyNames)
        if (equalsIgnoringCase(value, name))
            return mask;
    // An unknown name gives no bits, so a caller that ORs masks together is unaffected by it.
    return 0;
}

} // namespace hud::hlp
