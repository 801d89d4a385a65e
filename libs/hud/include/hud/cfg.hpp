#pragma once

#include <switch.h>

namespace hud::cfg {

inline constexpr u32 ScreenWidth = 1920;
inline constexpr u32 ScreenHeight = 1080;

// 0 until the renderer's `init` stores them. It does so on the main thread while the other threads
// already run, so those may read them only once they have seen the overlay open.
inline u16 LayerPosX = 0;
inline u16 LayerPosY = 0;
inline u16 LayerWidth = 0;
inline u16 LayerHeight = 0;
inline u16 FramebufferWidth = 0;
inline u16 FramebufferHeight = 0;

} // namespace hud::cfg
