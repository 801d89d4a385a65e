#pragma once

#include <hud/cfg.hpp>
#include <hud/gfx/color.hpp>

#include <stb_truetype.h>
#include <switch.h>

#include <utility>

namespace hud {
class Overlay;
}

namespace hud::gfx {

/// Owns the overlay's display layer and draws into it. Main thread only.
///
/// Drawing is allowed only inside a frame. Coordinates are framebuffer pixels from the top-left
/// corner; whatever falls outside the framebuffer, on any side, is clipped.
class Renderer final {
public:
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// `c` with its alpha scaled by the global opacity. The drawing operations never apply the
    /// opacity themselves: whatever should fade with the overlay passes its colours through here.
    static Color a(Color c);

    /// One channel: `dst`, the drawn colour's, laid over `src`, the framebuffer's.
    static constexpr u8 blendColor(u8 src, u8 dst, u8 alpha) {
        return (dst * alpha + src * (15 - alpha)) / 15;
    }

    void setPixel(s32 x, s32 y, Color color);
    /// Blends `color` in; the pixel keeps its alpha.
    void setPixelBlendSrc(s32 x, s32 y, Color color);
    /// Blends `color` in; the pixel takes the colour's alpha.
    void setPixelBlendDst(s32 x, s32 y, Color color);

    /// Blends as `setPixelBlendDst` does.
    void drawRect(s32 x, s32 y, s32 w, s32 h, Color color);

    /// Stores `color` everywhere, without blending.
    void fillScreen(Color color);
    void clearScreen();

    /// Draws UTF-8 text, up to its first malformed byte, with the first baseline at `y`; blends as
    /// `setPixelBlendSrc` does. A colour with alpha 0 only measures. Returns the width of the
    /// widest line and the height that the line breaks add.
    std::pair<u32, u32> drawString(const char* string, bool monospace, u32 x, u32 y, float fontSize,
                                   Color color);

private:
    friend class hud::Overlay;

    /// The pixels from (left, top) up to but not including (right, bottom).
    struct Area {
        u32 left, top, right, bottom;

        bool empty() const { return left == right || top == bottom; }
    };

    Renderer() = default;
    static Renderer& get();

    /// Any failure ends the process.
    void init();
    void initLayer();
    Result initFonts();
    void exit();

    void startFrame();
    void endFrame();
    static void setOpacity(float opacity);

    u16* getCurrentFramebuffer() const { return static_cast<u16*>(m_currentFramebuffer); }
    void* getNextFramebuffer() const;
    std::size_t getFramebufferSize() const { return m_framebuffer.bufferSize; }
    std::size_t getFramebufferCount() const { return m_framebuffer.bufferCount; }
    u8 getCurrentFramebufferSlot() const { return m_window.currentSlot; }
    u8 getNextFramebufferSlot() const;
    void waitForVSync();

    static u32 getPixelOffset(u32 x, u32 y);
    /// The part of a rectangle that may be drawn.
    Area clip(s64 x, s64 y, s64 w, s64 h) const;
    /// Null for a pixel that may not be drawn.
    u16* findPixel(s32 x, s32 y) const;

    /// `scale` takes the font's units to pixels; (x, y) is the top-left corner of the glyph's box.
    void drawGlyph(s32 codepoint, s64 x, s64 y, Color color, const stbtt_fontinfo* font,
                   float scale);

    bool m_initialized = false;
    ViDisplay m_display{};
    ViLayer m_layer{};
    Event m_vsyncEvent{};
    NWindow m_window{};
    Framebuffer m_framebuffer{};
    void* m_currentFramebuffer = nullptr;

    bool m_scissoring = false;
    u16 m_scissorBounds[4]{}; ///< x, y, width, height

    stbtt_fontinfo m_stdFont{};
    stbtt_fontinfo m_extFont{};

    static inline float s_opacity = 1.0F;
};

} // namespace hud::gfx
