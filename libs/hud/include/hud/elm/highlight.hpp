// The two curves that animate the focus highlight.
#pragma once

#include <hud/gfx/color.hpp>

#include <chrono>

namespace hud::elm::highlight {

inline constexpr std::chrono::milliseconds kShakeDuration{100};

/// The border's colour at `phase` of its pulse, in radians.
gfx::Color pulseColor(float phase);

/// How many pixels, from 0 to `amplitude`, the border is displaced `elapsed` into a shake.
s32 shakeDistance(s32 amplitude, std::chrono::milliseconds elapsed);

} // namespace hud::elm::highlight
