#pragma once

#include <hud.hpp>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

/// A row that steps through a fixed list of values. Its three getters are safe on any thread.
class ValueListItem : public hud::elm::ListItem {
public:
    /// Every position given to the row must lie inside `values`. `data` is kept for the row's
    /// owner.
    ValueListItem(std::string text, std::vector<std::string> values, s32 defaultPos,
                  std::string data)
        : ListItem(std::move(text)), m_values(std::move(values)), m_curValue(defaultPos),
          m_extdata(std::move(data)) {}

    /// Steps by one, wrapping at both ends.
    bool onClick(u64 keys) override {
        const auto count = static_cast<s32>(m_values.size());
        const s32 step = (keys & kForwardKeys) ? 1 : (keys & kBackKeys) ? -1 : 0;
        const s32 position = (m_curValue + step + count) % count;
        return m_curValue.exchange(position) != position;
    }

    void draw(hud::gfx::Renderer* renderer) override {
        // The position may have changed since the last frame, and the value's width with it.
        m_valueWidth = 0;
        drawRow(renderer, m_values[m_curValue]);
    }

    using ListItem::setValue;
    virtual void setValue(s32 curValue, bool faint) {
        m_faint = faint;
        m_valueWidth = 0;
        m_curValue = curValue;
    }

    void setCurValue(s32 value) { m_curValue = value; }

    s32 getCurValue() const { return m_curValue; }
    const std::vector<std::string>& getValues() const { return m_values; }
    const std::string& getExtData() const { return m_extdata; }

private:
    static constexpr u64 kForwardKeys = KEY_A | KEY_DRIGHT;
    static constexpr u64 kBackKeys = KEY_X | KEY_LEFT;

    const std::vector<std::string> m_values;
    std::atomic<s32> m_curValue;
    const std::string m_extdata;
};
