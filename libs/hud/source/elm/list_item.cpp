/*
 * Draws a row with a label at the left and a right-aligned value, between two separator lines, and
 * takes the focus itself. Right alignment needs the value's width before the text is drawn, so
 * that width is measured at the first draw after `setValue` and then kept.
 */
#include <hud/elm/list_item.hpp>

#include <hud/style.hpp>

namespace hud::elm {

namespace {

constexpr gfx::Color kSeparatorColor = 0xF555;
constexpr gfx::Color kValueColor = 0xFAC5;
constexpr gfx::Color kFaintValueColor = 0xF666;

constexpr u32 kLabelInset = 20;
constexpr u32 kValueInset = 20;
constexpr u32 kBaseline = 45;
constexpr float kLabelSize = 23;
constexpr float kValueSize = 20;

} // namespace

ListItem::ListItem(std::string text) : m_text(std::move(text)) {}

Element* ListItem::requestFocus(Element* /*oldFocus*/, FocusDirection /*direction*/) {
    return this;
}

void ListItem::draw(gfx::Renderer* renderer) {
    drawRow(renderer, m_value);
}

void ListItem::drawRow(gfx::Renderer* renderer, const std::string& value) {
    using namespace style::color;

    // Zero stands for not yet measured, so an empty value is measured at each draw.
    if (m_valueWidth == 0)
        m_valueWidth =
            renderer->drawString(value.c_str(), false, 0, 0, kValueSize, ColorTransparent).first;

    // The lower line lies just outside the row, on the upper line of the row below.
    renderer->drawRect(getX(), getY(), getWidth(), 1, a(kSeparatorColor));
    renderer->drawRect(getX(), getY() + getHeight(), getWidth(), 1, a(kSeparatorColor));

    const u32 baseline = getY() + kBaseline;
    // At x 35, width 363 and a value 50 wide, the text starts at 35 + 363 - 50 - 20 = 328.
    const u32 valueX = getX() + getWidth() - m_valueWidth - kValueInset;
    renderer->drawString(m_text.c_str(), false, getX() + kLabelInset, baseline, kLabelSize,
                         a(ColorText));
    renderer->drawString(value.c_str(), false, valueX, baseline, kValueSize,
                         a(m_faint ? kFaintValueColor : kValueColor));
}

// The list sets a row's bounds before it calls this.
void ListItem::layout(u16 /*parentX*/, u16 /*parentY*/, u16 /*parentWidth*/, u16 /*parentHeight*/) {
}

void ListItem::setText(std::string text) {
    m_text = std::move(text);
}

void ListItem::setValue(std::string value, bool faint) {
    m_value = std::move(value);
    m_faint = faint;
    m_valueWidth = 0;
}

} // namespace hud::elm
