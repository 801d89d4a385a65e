#pragma once

#include <hud/elm/element.hpp>

#include <string>

namespace hud::elm {

/// A focusable row: a label on the left and a value on the right, between two separator lines.
class ListItem : public Element {
public:
    explicit ListItem(std::string text);

    Element* requestFocus(Element* oldFocus, FocusDirection direction) override;
    void draw(gfx::Renderer* renderer) override;
    /// Does nothing: the list places its rows.
    void layout(u16 parentX, u16 parentY, u16 parentWidth, u16 parentHeight) override;

    virtual void setText(std::string text);
    virtual void setValue(std::string value, bool faint);

protected:
    /// Draws the row with `value` on its right, measuring that first if `m_valueWidth` is 0.
    void drawRow(gfx::Renderer* renderer, const std::string& value);

    std::string m_text;
    std::string m_value;
    bool m_faint = false;
    u16 m_valueWidth = 0;
};

} // namespace hud::elm
