/*
 * Owns the display layer and its two framebuffers, and draws pixels, rectangles and fills into the
 * buffer of the current frame. `init` sets the panel's geometry and opens the display, and has to
 * come before any frame. Drawing belongs between `startFrame`, which takes a buffer, and
 * `endFrame`, which presents it. Pixels and rectangles pass through `clip`, which holds them
 * inside the framebuffer and an active scissor, so that the offsets computed afterwards stay
 * within the buffer.
 */
#include <hud/gfx/renderer.hpp>

#include "pixels.hpp"

#include <hud/hlp/services.hpp>
#include <hud/style.hpp>

#include <algorithm>
#include <cstring>

namespace hud::gfx {

using hlp::require;

namespace {

constexpr u16 kPanelWidth = 448;
constexpr u16 kPanelHeight = 720;
constexpr u32 kBufferCount = 2;
constexpr u8 kOpaque = 15;

/// Stores `pixel` in the columns of `row` from `left` up to `right`, a run at a time where it can.
void fillRow(u16* row, u32 left, u32 right, u16 pixel) {
    // Only a run that starts at a multiple of 8 is contiguous. From 5 up to 20, columns 5 to 7 are
    // stored singly, 8 to 15 at once and 16 to 19 singly.
    for (u32 x = left; x < right;) {
        if (x % kRunLength == 0 && x + kRunLength <= right) {
            std::fill_n(row + columnOffset(x), kRunLength, pixel);
            x += kRunLength;
        } else {
            row[columnOffset(x++)] = pixel;
        }
    }
}

void blendRow(u16* row, u32 left, u32 right, Color color) {
    for (u32 x = left; x < right; ++x)
        blendTakingAlpha(row[columnOffset(x)], color);
}

} // namespace

Renderer& Renderer::get() {
    static Renderer renderer;
    return renderer;
}

void Renderer::init() {
    // The panel fills the screen's height, at its left edge.
    cfg::LayerPosX = 0;
    cfg::LayerPosY = 0;
    cfg::FramebufferWidth = kPanelWidth;
    cfg::FramebufferHeight = kPanelHeight;
    // Multiplying first matters, because 448 / 720 is 0 in whole numbers. A screen height of 1080
    // gives 1080 * 448 / 720 = 672.
    cfg::LayerWidth = cfg::ScreenHeight * kPanelWidth / kPanelHeight;
    cfg::LayerHeight = cfg::ScreenHeight;

    if (m_initialized)
        return;

    hlp::doWithSmSession([this] {
        // Each step needs an earlier one: the layer needs the display, the window the layer, and
        // the framebuffer the window.
        require(viInitialize(ViServiceType_Manager));
        require(viOpenDisplay("Default", &m_display));
        require(viGetDisplayVsyncEvent(&m_display, &m_vsyncEvent));
        initLayer();
        require(nwindowCreateFromLayer(&m_window, &m_layer));
        require(framebufferCreate(&m_framebuffer, &m_window, cfg::FramebufferWidth,
                                  cfg::FramebufferHeight, PIXEL_FORMAT_RGBA_4444, kBufferCount));
        require(initFonts());
    });
    m_initialized = true;
}

void Renderer::initLayer() {
    // `viCreateLayer` picks up the managed layer's id from `__nx_vi_layer_id`, so this call has to
    // come first.
    require(viCreateManagedLayer(&m_display, /*flags=*/0, /*appletResourceUserId=*/0,
                                 &__nx_vi_layer_id));
    require(viCreateLayer(&m_display, &m_layer));
    require(viSetLayerScalingMode(&m_layer, ViScalingMode_PreserveAspectRatio));
    if (s32 z = 0; viGetZOrderCountMax(&m_display, &z) == 0 && z > 0)
        require(viSetLayerZ(&m_layer, z));
    require(viSetLayerSize(&m_layer, cfg::LayerWidth, cfg::LayerHeight));
    require(viSetLayerPosition(&m_layer, cfg::LayerPosX, cfg::LayerPosY));
}

void Renderer::exit() {
    if (!m_initialized)
        return;

    // Closing the layer wipes the record that is needed to destroy it.
    ViLayer layerCopy = m_layer;
    framebufferClose(&m_framebuffer);
    nwindowClose(&m_window);
    viCloseLayer(&m_layer);
    viDestroyManagedLayer(&layerCopy);
    viExit();
    m_initialized = false;
}

void Renderer::startFrame() {
    m_currentFramebuffer = framebufferBegin(&m_framebuffer, nullptr);
}

void Renderer::endFrame() {
    // The next frame starts as a copy of this one, so a screen need not redraw everything.
    std::memcpy(getNextFramebuffer(), getCurrentFramebuffer(), getFramebufferSize());
    // Presenting comes after the wait, so the display's vertical sync paces the frames.
    waitForVSync();
    framebufferEnd(&m_framebuffer);
    m_currentFramebuffer = nullptr;
}

u8 Renderer::getNextFramebufferSlot() const {
    // With two buffers, slot 0 leads to 1 and slot 1 back to 0.
    return (getCurrentFramebufferSlot() + 1) % getFramebufferCount();
}

void* Renderer::getNextFramebuffer() const {
    return static_cast<u8*>(m_framebuffer.memory) + getNextFramebufferSlot() * getFramebufferSize();
}

void Renderer::waitForVSync() {
    eventWait(&m_vsyncEvent, UINT64_MAX);
}

void Renderer::setOpacity(float opacity) {
    s_opacity = std::clamp(opacity, 0.0F, 1.0F);
}

Color Renderer::a(Color c) {
    // Only alpha is scaled, and its fraction is cut off: 13 at opacity 0.5 gives 6.
    return Color(c.r, c.g, c.b, static_cast<u8>(static_cast<float>(c.a) * s_opacity));
}

u32 Renderer::getPixelOffset(u32 x, u32 y) {
    return rowOffset(y) + columnOffset(x);
}

Renderer::Area Renderer::clip(s64 x, s64 y, s64 w, s64 h) const {
    // Each edge is held inside `limit`, and beyond the edge opposite it.
    const auto within = [](Area limit, s64 left, s64 top, s64 right, s64 bottom) {
        // Right and bottom are exclusive and never lie before left and top. In a panel 448 wide, x
        // -4 with width 10 gives 0 to 6, while x 500 gives 448 to 448, which is empty.
        Area area{};
        area.left = std::clamp<s64>(left, limit.left, limit.right);
        area.top = std::clamp<s64>(top, limit.top, limit.bottom);
        area.right = std::clamp<s64>(right, area.left, limit.right);
        area.bottom = std::clamp<s64>(bottom, area.top, limit.bottom);
        return area;
    };

    Area limit{0, 0, cfg::FramebufferWidth, cfg::FramebufferHeight};
    if (m_scissoring) {
        // The scissor includes its right and bottom edges.
        const auto [left, top, width, height] = m_scissorBounds;
        // The scissor is itself held inside the framebuffer, so it can only narrow the limit. Left
        // 10 and width 9 cover columns 10 to 19, which makes the exclusive edge 20.
        limit = within(limit, left, top, left + width + 1, top + height + 1);
    }
    return within(limit, x, y, x + w, y + h);
}

u16* Renderer::findPixel(s32 x, s32 y) const {
    // The test comes first because a negative coordinate would wrap in the unsigned offset.
    return clip(x, y, 1, 1).empty() ? nullptr : getCurrentFramebuffer() + getPixelOffset(x, y);
}

void Renderer::setPixel(s32 x, s32 y, Color color) {
    if (u16* pixel = findPixel(x, y))
        *pixel = color.rgba;
}

void Renderer::setPixelBlendSrc(s32 x, s32 y, Color color) {
    // The pixel keeps its own alpha; `setPixelBlendDst` replaces it with that of `color`.
    if (u16* pixel = findPixel(x, y))
        blendKeepingAlpha(*pixel, color, color.a);
}

void Renderer::setPixelBlendDst(s32 x, s32 y, Color color) {
    if (u16* pixel = findPixel(x, y))
        blendTakingAlpha(*pixel, color);
}

void Renderer::drawRect(s32 x, s32 y, s32 w, s32 h, Color color) {
    // Clipping once spares a test for each pixel. A colour with alpha 0 still has an effect: the
    // pixels keep their colours but their alpha becomes 0.
    const Area area = clip(x, y, w, h);
    for (u32 line = area.top; line < area.bottom; ++line) {
        u16* row = getCurrentFramebuffer() + rowOffset(line);
        // Blending an opaque colour gives that colour.
        if (color.a == kOpaque)
            fillRow(row, area.left, area.right, color.rgba);
        else
            blendRow(row, area.left, area.right, color);
    }
}

void Renderer::fillScreen(Color color) {
    // Stores the colour without blending and ignores the scissor.
    std::fill_n(getCurrentFramebuffer(), getFramebufferSize() / sizeof(u16), color.rgba);
}

void Renderer::clearScreen() {
    fillScreen(style::color::ColorTransparent);
}

} // namespace hud::gfx
