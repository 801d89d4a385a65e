#include <hud/elm/highlight.hpp>

#include <algorithm>
#include <cmath>

namespace hud::elm::highlight {

gfx::Color pulseColor(float phase) {
    const float progress = (std::sin(phase) + 1) / 2;
    const auto between = [progress](float light, float dark) {
        return static_cast<u8>(light - (light - dark) * progress);
    };
    return {between(8, 2), between(15, 8), between(15, 12), 15};
}

s32 shakeDistance(s32 amplitude, std::chrono::milliseconds elapsed) {
    const auto t = static_cast<float>(elapsed.count());
    const auto limit = static_cast<float>(amplitude);
    // The sine is inside the exponent, so the border recoils but never swings to the other side.
    const float distance = limit * std::exp(-(0.05F * t) * std::sin(0.2F * t));
    return static_cast<s32>(std::lround(std::min(distance, limit)));
}

} // namespace hud::elm::highlight
