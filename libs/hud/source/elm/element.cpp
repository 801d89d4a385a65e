/*
 * Supplies the default behaviour of an interface element: its bounds, its click listener and the
 * pulsing border that marks the focus. `frame` paints the highlight first and the element's own
 * `draw` after it, so content lies on top. `invalidate` reruns `layout` with the parent's bounds,
 * or with the whole framebuffer for a root. `shakeHighlight` only records a direction and a start
 * time, which later highlighted frames read through `advanceShake` until the shake runs out.
 */
#include <hud/elm/element.hpp>

#include <hud/elm/highlight.hpp>

#include <cstdlib>

namespace hud::elm {

namespace {

constexpr gfx::Color kBackdropColor = 0xF000;
constexpr s32 kBorder = 4;
constexpr float kPulsePerFrame = 0.1F;
constexpr s32 kLeastAmplitude = 5;
constexpr s32 kAmplitudeChoices = 5;

} // namespace

// Null means that nothing here takes the focus.
Element* Element::requestFocus(Element* /*oldFocus*/, FocusDirection /*direction*/) {
    return nullptr;
}

bool Element::onClick(u64 keys) {
    return m_clickListener(keys);
}

bool Element::onTouch(u32 /*x*/, u32 /*y*/) {
    return false;
}

void Element::frame(gfx::Renderer* renderer) {
    if (m_focused)
        drawHighlight(renderer);
    draw(renderer);
}

void Element::invalidate() {
    if (const Element* parent = getParent())
        layout(parent->getX(), parent->getY(), parent->getWidth(), parent->getHeight());
    else
        layout(0, 0, cfg::FramebufferWidth, cfg::FramebufferHeight);
}

void Element::shakeHighlight(FocusDirection direction) {
    m_highlightShaking = true;
    m_highlightShakingDirection = direction;
    m_highlightShakingStartTime = std::chrono::system_clock::now();
}

std::pair<s32, s32> Element::advanceShake() {
    if (!m_highlightShaking)
        return {0, 0};

    // Negative when the clock has been set back.
    const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(
        std::chrono::system_clock::now() - m_highlightShakingStartTime);
    // Without the test for a negative time, the shake would go on until the clock had caught up.
    if (elapsed >= highlight::kShakeDuration || elapsed.count() < 0) {
        m_highlightShaking = false;
        return {0, 0};
    }

    // Gives 5 to 9, drawn anew for each frame.
    const s32 amplitude = std::rand() % kAmplitudeChoices + kLeastAmplitude;
    const s32 distance = highlight::shakeDistance(amplitude, elapsed);
    switch (m_highlightShakingDirection) {
    case FocusDirection::Up:
        return {0, -distance};
    case FocusDirection::Down:
        return {0, distance};
    case FocusDirection::Left:
        return {-distance, 0};
    case FocusDirection::Right:
        return {distance, 0};
    default:
        return {0, 0};
    }
}

void Element::drawHighlight(gfx::Renderer* renderer) {
    // One phase for all elements, so that the pulse goes on when the focus moves.
    static float counter = 0;
    const gfx::Color highlightColor = a(highlight::pulseColor(counter));
    // The colour follows a sine, so at 0.1 a frame one pulse takes about 63 frames.
    counter += kPulsePerFrame;

    const s32 width = getWidth();
    const s32 height = getHeight();
    renderer->drawRect(getX(), getY(), width, height, a(kBackdropColor));

    const auto [shiftX, shiftY] = advanceShake();
    const s32 x = getX() + shiftX;
    const s32 y = getY() + shiftY;
    // The strips lie around the bounds, not inside them. The top and bottom ones also fill the
    // corners: at x 35 and width 363 they run from 31 to 402.
    renderer->drawRect(x - kBorder, y - kBorder, width + 2 * kBorder, kBorder, highlightColor);
    renderer->drawRect(x - kBorder, y + height, width + 2 * kBorder, kBorder, highlightColor);
    renderer->drawRect(x - kBorder, y, kBorder, height, highlightColor);
    renderer->drawRect(x + width, y, kBorder, height, highlightColor);
}

void Element::setBoundaries(u16 x, u16 y, u16 width, u16 height) {
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

void Element::setClickListener(std::function<bool(u64 keys)> clickListener) {
    m_clickListener = std::move(clickListener);
}

} // namespace hud::elm
