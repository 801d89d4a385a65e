#pragma once

#include <Utils/hzc.hpp>
#include <elements/valuelistitem.hpp>

#include <atomic>
#include <optional>

/// The row of one clock setting; its extra data is the setting's key. It stores its value when it
/// is destroyed. `load`, `store`, `discard` and the destructor must not overlap.
class HzcConfigListItem : public ValueListItem {
public:
    using ValueListItem::ValueListItem;

    ~HzcConfigListItem() override { store(); }

    bool onClick(u64 keys) override {
        const bool stepped = ValueListItem::onClick(keys);
        if (stepped)
            m_speaksForFile = true;
        return stepped;
    }

    /// Shows what the file holds for the program, and from now on stores for that program, whatever
    /// runs by then.
    void load(u64 programId) {
        bool understood = false;
        setCurValue(
            Utils::hzc::getConfigValuePos(getValues(), getExtData(), programId, understood));
        m_speaksForFile = understood;
        m_programId = programId;
    }

    void store() const {
        if (m_programId)
            Utils::hzc::ChangeConfiguration(this, *m_programId, /*keepValue=*/!m_speaksForFile);
    }

    /// The row stores nothing until it is loaded again.
    void discard() { m_programId.reset(); }

private:
    std::optional<u64> m_programId;
    /// False while the row shows "0" only because it could not read or show the file's value.
    std::atomic<bool> m_speaksForFile = false;
};
