#pragma once

#include <hud/elm/element.hpp>

#include <functional>

namespace hud::elm {

/// A widget whose picture a function draws. It is not focusable.
class CustomDrawer : public Element {
public:
    /// Receives the widget's bounds, but is not confined to them.
    using RenderFunc = std::function<void(gfx::Renderer*, u16 x, u16 y, u16 width, u16 height)>;

    /// `renderFunc` must not be empty.
    explicit CustomDrawer(RenderFunc renderFunc);

    void draw(gfx::Renderer* renderer) override;
    void layout(u16 parentX, u16 parentY, u16 parentWidth, u16 parentHeight) override;

private:
    RenderFunc m_renderFunc;
};

} // namespace hud::elm
