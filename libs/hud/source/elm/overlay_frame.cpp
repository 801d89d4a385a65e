/*
 * Paints the surroundings of a screen, which are the background, title, subtitle, a rule and the
 * button hints, and then the one content element inside them. The frame takes over its parent's
 * bounds and insets the content within them. Focus requests go straight to the content. The
 * frame's own text and rule sit at fixed places in the framebuffer and do not follow the bounds.
 */
#include <hud/elm/overlay_frame.hpp>

#include <hud/style.hpp>

namespace hud::elm {

namespace {

struct TextPlace {
    u32 x;
    u32 baseline;
    float size;
};

constexpr gfx::Color kBackgroundColor = 0xD000;

constexpr TextPlace kTitle = {20, 50, 30};
constexpr TextPlace kSubtitle = {20, 70, 15};
constexpr TextPlace kFooter = {30, 693, 23};
/// The two private-use code points are the extended font's B and A buttons.
constexpr const char* kFooterText = "\uE0E1  Back     \uE0E0  OK";

constexpr s32 kRuleInset = 15;
constexpr s32 kRuleY = 647;

constexpr u16 kContentLeft = 35;
constexpr u16 kContentTop = 175;
constexpr u16 kContentRight = 50;
constexpr u16 kContentBottom = 15;

} // namespace

OverlayFrame::OverlayFrame(std::string title, std::string subtitle)
    : m_title(std::move(title)), m_subtitle(std::move(subtitle)) {}

Element* OverlayFrame::requestFocus(Element* oldFocus, FocusDirection direction) {
    return m_contentElement ? m_contentElement->requestFocus(oldFocus, direction) : nullptr;
}

void OverlayFrame::draw(gfx::Renderer* renderer) {
    const gfx::Color ink = a(style::color::ColorText);
    const auto drawText = [&](const char* text, TextPlace place) {
        renderer->drawString(text, false, place.x, place.baseline, place.size, ink);
    };

    // This overwrites the whole buffer, so it has to come before the rest.
    renderer->fillScreen(a(kBackgroundColor));
    drawText(m_title.c_str(), kTitle);
    drawText(m_subtitle.c_str(), kSubtitle);
    renderer->drawRect(kRuleInset, kRuleY, cfg::FramebufferWidth - 2 * kRuleInset, 1, ink);
    drawText(kFooterText, kFooter);

    if (m_contentElement)
        m_contentElement->frame(renderer);
}

void OverlayFrame::layout(u16 parentX, u16 parentY, u16 parentWidth, u16 parentHeight) {
    setBoundaries(parentX, parentY, parentWidth, parentHeight);
    if (!m_contentElement)
        return;

    // In a panel of 448 x 720 at the origin, the content gets x 35, y 175, width 448 - 35 - 50 =
    // 363 and height 720 - 175 - 15 = 530.
    m_contentElement->setBoundaries(parentX + kContentLeft, parentY + kContentTop,
                                    parentWidth - kContentLeft - kContentRight,
                                    parentHeight - kContentTop - kContentBottom);
    m_contentElement->invalidate();
}

void OverlayFrame::setContent(Element* content) {
    // The frame owns its content, so the element held before is destroyed here.
    m_contentElement.reset(content);
    if (content) {
        // Without a parent, the content would lay itself out as a root.
        content->setParent(this);
        invalidate();
    }
}

} // namespace hud::elm
