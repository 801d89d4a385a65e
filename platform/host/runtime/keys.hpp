/*
 * Ties each controller key to its two names and its bit, in one table: the script parser looks
 * keys up by `name`, ignoring case, while the window prints both names and matches key events by
 * `keyboard`.
 */
#pragma once

#include <switch.h>

namespace host {

struct Key {
    const char* name;     ///< In a script.
    const char* keyboard; ///< In the window, as SDL names it.
    u64 mask;
};

inline constexpr Key kKeys[] = {
    {"A", "A", KEY_A},
    {"B", "B", KEY_B},
    {"X", "X", KEY_X},
    {"Y", "Y", KEY_Y},
    {"DLEFT", "Left", KEY_DLEFT},
    {"DUP", "Up", KEY_DUP},
    {"DRIGHT", "Right", KEY_DRIGHT},
    {"DDOWN", "Down", KEY_DDOWN},
    {"L", "L", KEY_L},
    {"R", "R", KEY_R},
    {"ZL", "Q", KEY_ZL},
    {"ZR", "W", KEY_ZR},
    {"LS", "Z", KEY_LSTICK},
    {"RS", "S", KEY_RSTICK},
    {"SL", "C", KEY_SL},
    {"SR", "V", KEY_SR},
    {"PLUS", "Return", KEY_PLUS},
    {"MINUS", "Backspace", KEY_MINUS},
};

} // namespace host
