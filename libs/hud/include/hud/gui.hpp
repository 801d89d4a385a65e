#pragma once

#include <hud/elm/element.hpp>

#include <memory>

namespace hud {

/// One screen of an overlay: it owns a tree of elements and knows which of them has the focus.
/// Main thread only.
class Gui {
public:
    Gui() = default;
    virtual ~Gui() = default;

    /// Builds the element tree and hands over its root, which may be null. Called once, when the
    /// screen is pushed.
    virtual elm::Element* createUI() = 0;

    /// Called before each frame of this screen is drawn.
    virtual void update() {}

    /// Offered each frame's input after the elements, whether or not one of them used it. True
    /// keeps the keys from moving the focus or going back.
    virtual bool handleInput(u64 keysDown, u64 keysHeld, touchPosition touchInput,
                             JoystickPosition leftJoyStick, JoystickPosition rightJoyStick);

    elm::Element* getTopElement() const { return m_topElement.get(); }
    elm::Element* getFocusedElement() const { return m_focusedElement; }

    /// Lets `element` decide who takes the focus. When the focus stays where it is, as it does for
    /// a null `element`, its highlight shakes.
    void requestFocus(elm::Element* element, FocusDirection direction);

    /// Forgets the focus if `element` has it or is null. The element is not told, so this is safe
    /// for one that has just been deleted.
    void removeFocus(elm::Element* element = nullptr);

protected:
    static constexpr auto a = &gfx::Renderer::a;

private:
    friend class Overlay;

    void draw(gfx::Renderer* renderer);

    elm::Element* m_focusedElement = nullptr;
    std::unique_ptr<elm::Element> m_topElement;
};

} // namespace hud
