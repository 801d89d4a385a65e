#pragma once

#include <switch.h>

namespace hud::gfx {

/// A colour in the framebuffer's pixel format. As a raw word it reads 0xABGR; alpha 15 is opaque.
struct Color {
    __extension__ union {
        struct {
            u16 r : 4, g : 4, b : 4, a : 4;
        };
        u16 rgba;
    };

    constexpr Color(u16 raw) : rgba(raw) {}

    /// Takes the low four bits of each channel.
    constexpr Color(u8 red, u8 green, u8 blue, u8 alpha)
        : rgba((red & 0xF) | (green & 0xF) << 4 | (blue & 0xF) << 8 | (alpha & 0xF) << 12) {}
};

static_assert(sizeof(Color) == sizeof(u16));

} // namespace hud::gfx
