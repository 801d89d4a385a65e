#pragma once

#include <switch.h>

namespace hud::style {

inline constexpr u32 ListItemDefaultHeight = 72;

namespace color {

/// Text in this colour is measured and not drawn.
inline constexpr u16 ColorTransparent = 0x0000;
inline constexpr u16 ColorText = 0xFFFF;

} // namespace color

} // namespace hud::style
