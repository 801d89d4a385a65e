#pragma once

#include <switch.h>

namespace hud::impl {

enum class LaunchFlags : u8 {
    None = 0,
    CloseOnExit = 1, ///< B on the last screen ends the process instead of hiding the overlay.
};

constexpr bool contains(LaunchFlags flags, LaunchFlags flag) {
    return (static_cast<u8>(flags) & static_cast<u8>(flag)) != 0;
}

} // namespace hud::impl
