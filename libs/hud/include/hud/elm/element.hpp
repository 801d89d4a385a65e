#pragma once

#include <hud/focus_direction.hpp>
#include <hud/gfx/renderer.hpp>

#include <chrono>
#include <functional>

namespace hud::elm {

/// The base of every widget. Main thread only.
///
/// A container owns its children. It places one with `setBoundaries` and then `invalidate`, and
/// draws one with `frame`.
class Element {
public:
    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    /// Answers who takes the focus: this element, one below it, `oldFocus` when the focus can't
    /// move that way, or null when nothing here is focusable.
    virtual Element* requestFocus(Element* oldFocus, FocusDirection direction);

    /// Offers the newly pressed keys; false passes them on to the parent.
    virtual bool onClick(u64 keys);
    virtual bool onTouch(u32 x, u32 y);

    virtual void draw(gfx::Renderer* renderer) = 0;
    virtual void layout(u16 parentX, u16 parentY, u16 parentWidth, u16 parentHeight) = 0;

    /// Draws the element, on top of its highlight when it is focused.
    virtual void frame(gfx::Renderer* renderer);
    /// Lays the element out in its parent, or without one in the whole framebuffer.
    virtual void invalidate();

    /// Jolts the highlight, to show that the focus can't move in `direction`.
    virtual void shakeHighlight(FocusDirection direction);
    virtual void drawHighlight(gfx::Renderer* renderer);

    virtual void setBoundaries(u16 x, u16 y, u16 width, u16 height);
    /// What the base `onClick` calls. It must not be empty.
    virtual void setClickListener(std::function<bool(u64 keys)> clickListener);

    virtual u16 getX() const { return m_x; }
    virtual u16 getY() const { return m_y; }
    virtual u16 getWidth() const { return m_width; }
    virtual u16 getHeight() const { return m_height; }

    virtual void setParent(Element* parent) { m_parent = parent; }
    virtual Element* getParent() const { return m_parent; }

    virtual void setFocused(bool focused) { m_focused = focused; }

protected:
    static constexpr auto a = &gfx::Renderer::a;

private:
    /// How far the border is displaced in this frame. Ends a shake whose time is up.
    std::pair<s32, s32> advanceShake();

    u16 m_x = 0;
    u16 m_y = 0;
    u16 m_width = 0;
    u16 m_height = 0;
    Element* m_parent = nullptr;
    bool m_focused = false;
    std::function<bool(u64 keys)> m_clickListener = [](u64) { return false; };

    bool m_highlightShaking = false;
    std::chrono::system_clock::time_point m_highlightShakingStartTime;
    FocusDirection m_highlightShakingDirection = FocusDirection::None;
};

} // namespace hud::elm
