// Where a pixel lies in a buffer, and how a colour blends into it.
//
// A buffer is block-linear. Its blocks of 32 x 128 pixels run left to right, then top to bottom. A
// block is a stack of 16 GOBs of 32 x 8 pixels, and a GOB interleaves runs of eight pixels. The
// index of a pixel is the sum of a part that depends on y alone and one that depends on x alone.
#pragma once

#include <hud/cfg.hpp>
#include <hud/gfx/renderer.hpp>

namespace hud::gfx {

/// From each multiple of this many columns on, that many pixels of a row are neighbours in memory.
inline constexpr u32 kRunLength = 8;

inline constexpr u32 kBlockPixels = 32 * 128;
inline constexpr u32 kGobPixels = 32 * 8;

inline u32 rowOffset(u32 y) {
    const u32 blocksAcross = cfg::FramebufferWidth / 32;
    return y / 128 * blocksAcross * kBlockPixels + y % 128 / 8 * kGobPixels + y % 8 / 2 * 32 +
           y % 2 * kRunLength;
}

inline u32 columnOffset(u32 x) {
    return x / 32 * kBlockPixels + x % 32 / 16 * 128 + x % 16 / 8 * 16 + x % kRunLength;
}

/// `color` laid over `old` as far as its own alpha says. The result gets `resultAlpha`.
inline u16 blend(Color old, Color color, u8 resultAlpha) {
    return Color(Renderer::blendColor(old.r, color.r, color.a),
                 Renderer::blendColor(old.g, color.g, color.a),
                 Renderer::blendColor(old.b, color.b, color.a), resultAlpha)
        .rgba;
}

inline void blendKeepingAlpha(u16& pixel, Color color) {
    pixel = blend(pixel, color, Color(pixel).a);
}

inline void blendTakingAlpha(u16& pixel, Color color) {
    pixel = blend(pixel, color, color.a);
}

} // namespace hud::gfx
