/*
 * A row that flips between two states when A is pressed and shows the text of the current one.
 * `setState` changes state and text but does not call the listener.
 */
#include <hud/elm/toggle_list_item.hpp>

namespace hud::elm {

ToggleListItem::ToggleListItem(std::string text, bool initialState, std::string onValue,
                               std::string offValue)
    : ListItem(std::move(text)), m_onValue(std::move(onValue)), m_offValue(std::move(offValue)) {
    ToggleListItem::setState(initialState);
}

bool ToggleListItem::onClick(u64 keys) {
    if (!(keys & KEY_A))
        return false;

    m_state = !m_state;
    setState(m_state);
    // The listener runs last, when the new state and text are in place.
    m_stateChangedListener(m_state);
    return true;
}

void ToggleListItem::setState(bool state) {
    m_state = state;
    setValue(state ? m_onValue : m_offValue, /*faint=*/!state);
}

void ToggleListItem::setStateChangedListener(std::function<void(bool)> stateChangedListener) {
    m_stateChangedListener = std::move(stateChangedListener);
}

} // namespace hud::elm
