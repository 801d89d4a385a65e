#pragma once

#include <hud/elm/list_item.hpp>

#include <functional>
#include <string>

namespace hud::elm {

/// A row that the A button switches on and off.
class ToggleListItem : public ListItem {
public:
    ToggleListItem(std::string text, bool initialState, std::string onValue, std::string offValue);

    bool onClick(u64 keys) override;

    virtual bool getState() const { return m_state; }
    /// Shows `state` without calling the listener.
    virtual void setState(bool state);

    /// The listener is called with the new state after each click. It must not be empty.
    void setStateChangedListener(std::function<void(bool)> stateChangedListener);

private:
    bool m_state = false;
    std::string m_onValue;
    std::string m_offValue;
    std::function<void(bool)> m_stateChangedListener = [](bool) {};
};

} // namespace hud::elm
