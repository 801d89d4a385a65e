#pragma once

#include <hud/elm/element.hpp>

#include <memory>
#include <span>
#include <vector>

namespace hud::elm {

/// A column of elements that shows a fixed number of them, and scrolls to keep the next one in
/// sight as the focus moves.
class List : public Element {
public:
    explicit List(u16 entriesShown);
    ~List() override;

    Element* requestFocus(Element* oldFocus, FocusDirection direction) override;
    void draw(gfx::Renderer* renderer) override;
    void layout(u16 parentX, u16 parentY, u16 parentWidth, u16 parentHeight) override;

    /// Appends `element` and takes it over. Height 0 asks for the default, which only a `ListItem`
    /// has: any other element is then not added and stays the caller's.
    virtual void addItem(Element* element, u16 height = 0);
    /// Deletes the elements, first to last. The scroll position stays.
    virtual void clear();

private:
    struct ListEntry {
        std::unique_ptr<Element> element;
        u16 height;

        bool operator==(const Element* other) const { return element.get() == other; }
    };

    std::span<const ListEntry> visibleEntries() const;
    void scrollTo(u16 offset);

    std::vector<ListEntry> m_items;
    u16 m_offset = 0; ///< The index of the first visible entry.
    u16 m_entriesShown;
};

} // namespace hud::elm
