#pragma once

#include <switch.h>

namespace hud::impl {

inline constexpr u64 kDefaultLaunchCombo = KEY_L | KEY_DDOWN | KEY_RSTICK;

/// Replaces `launchCombo` with the keys that the overlay system's configuration file names, even
/// if that is none. Leaves it alone when the file can't be read.
void parseOverlaySettings(u64& launchCombo);

} // namespace hud::impl
