/*
 * Keeps track of a screen's focused element and passes drawing on to its top element. The elements
 * decide where the focus goes: `requestFocus` asks one of them and marks its answer.
 */
#include <hud/gui.hpp>

namespace hud {

bool Gui::handleInput(u64 /*keysDown*/, u64 /*keysHeld*/, touchPosition /*touchInput*/,
                      JoystickPosition /*leftJoyStick*/, JoystickPosition /*rightJoyStick*/) {
    return false;
}

void Gui::requestFocus(elm::Element* element, FocusDirection direction) {
    elm::Element* oldFocus = m_focusedElement;

    if (element) {
        m_focusedElement = element->requestFocus(oldFocus, direction);
        // Unmarking comes first, so an element that answers with itself stays marked.
        if (oldFocus)
            oldFocus->setFocused(false);
        if (m_focusedElement)
            m_focusedElement->setFocused(true);
    }

    if (m_focusedElement && m_focusedElement == oldFocus)
        m_focusedElement->shakeHighlight(direction);
}

void Gui::removeFocus(elm::Element* element) {
    // Null drops the focus whichever element has it.
    if (!element || element == m_focusedElement)
        m_focusedElement = nullptr;
}

void Gui::draw(gfx::Renderer* renderer) {
    if (m_topElement)
        m_topElement->draw(renderer);
}

} // namespace hud
