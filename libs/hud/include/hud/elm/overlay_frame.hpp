#pragma once

#include <hud/elm/element.hpp>

#include <memory>
#include <string>

namespace hud::elm {

/// The root of a screen: the panel's background, title and button hints, around one content
/// element.
class OverlayFrame : public Element {
public:
    OverlayFrame(std::string title, std::string subtitle);

    Element* requestFocus(Element* oldFocus, FocusDirection direction) override;
    void draw(gfx::Renderer* renderer) override;
    void layout(u16 parentX, u16 parentY, u16 parentWidth, u16 parentHeight) override;

    /// Takes over `content`, which may be null, and deletes the content that it replaces.
    virtual void setContent(Element* content);

private:
    std::unique_ptr<Element> m_contentElement;
    std::string m_title;
    std::string m_subtitle;
};

} // namespace hud::elm
