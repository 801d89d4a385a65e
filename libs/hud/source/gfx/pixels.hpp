// Where a pixel lies in a buffer, and how a colour blends into it.
//
// A buffer is block-linear. Its blocks of 32 x 128 pixels run left to right, then top to bottom. A
// block is a stack of 16 GOBs of 32 x 8 pixels, and a GOB interleaves runs of eight pixels. The
// index of a pixel is the sum of a part that depends on y alone and one that depends on x alone.
#pragma once

#include <hud/cfg.hpp>
#include <hud/gfx/color.hpp>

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

inline constexpr u16 kAlphaBits = 0xF000;

/// `Renderer::blendColor` of red, green and blue at once; the alpha bits of the result are 0.
constexpr u16 blendChannels(u16 src, u16 dst, u32 alpha) {
    // Each channel gets a byte of its own, 0x000G0B0R, where a sum of up to 15 x 15 has room.
    constexpr u32 kChannels = 0x0F0F0F;
    const auto spread = [](u32 pixel) { return (pixel | pixel << 12) & kChannels; };

    // In that range n / 15 is (m + m / 16) / 16 with m = n + 1, and that takes only shifts.
    const u32 m = spread(dst) * alpha + spread(src) * (15 - alpha) + 0x010101;
    const u32 quotients = (m + (m >> 4 & kChannels)) >> 4 & kChannels;
    return (quotients | quotients >> 12) & ~kAlphaBits;
}

/// Blends `color` in as far as `alpha` says, in place of its own.
inline void blendKeepingAlpha(u16& pixel, Color color, u32 alpha) {
    pixel = blendChannels(pixel, color.rgba, alpha) | (pixel & kAlphaBits);
}

inline void blendTakingAlpha(u16& pixel, Color color) {
    pixel = blendChannels(pixel, color.rgba, color.a) | (color.rgba & kAlphaBits);
}

} // namespace hud::gfx
