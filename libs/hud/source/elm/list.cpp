#include <hud/elm/list.hpp>

#include <hud/elm/list_item.hpp>
#include <hud/style.hpp>

#include <algorithm>

namespace hud::elm {

List::List(u16 entriesShown) : m_entriesShown(entriesShown) {}

// A row's destructor may have effects, and a vector promises no order of destruction.
List::~List() {
    List::clear();
}

Element* List::requestFocus(Element* oldFocus, FocusDirection direction) {
    if (m_items.empty())
        return nullptr;

    const auto found = std::find(m_items.begin(), m_items.end(), oldFocus);
    if (found == m_items.end() || direction == FocusDirection::None)
        return m_items.front().element.get();

    const std::ptrdiff_t index = found - m_items.begin();
    const std::ptrdiff_t lastIndex = std::ssize(m_items) - 1;
    const std::ptrdiff_t lastVisible = m_offset + m_entriesShown - 1;

    // The window moves as the focus steps onto its outermost row, unless the list ends there.
    if (direction == FocusDirection::Up && index > 0) {
        if (index - 1 == m_offset && m_offset > 0)
            scrollTo(m_offset - 1);
        return m_items[index - 1].element.get();
    }
    if (direction == FocusDirection::Down && index < lastIndex) {
        if (index + 1 == lastVisible && lastVisible < lastIndex)
            scrollTo(m_offset + 1);
        return m_items[index + 1].element.get();
    }
    return oldFocus;
}

void List::draw(gfx::Renderer* renderer) {
    for (const ListEntry& entry : visibleEntries())
        entry.element->frame(renderer);
}

void List::layout(u16 /*parentX*/, u16 /*parentY*/, u16 /*parentWidth*/, u16 /*parentHeight*/) {
    u16 y = getY();
    for (const ListEntry& entry : visibleEntries()) {
        entry.element->setBoundaries(getX(), y, getWidth(), entry.height);
        entry.element->invalidate();
        // Rows beyond 16 bits must not come back in at the top.
        y = std::min(y + entry.height, UINT16_MAX);
    }
}

void List::addItem(Element* element, u16 height) {
    if (height == 0 && dynamic_cast<ListItem*>(element))
        height = style::ListItemDefaultHeight;
    if (!element || height == 0)
        return;

    element->setParent(this);
    m_items.push_back({std::unique_ptr<Element>(element), height});
    invalidate();
}

void List::clear() {
    for (ListEntry& entry : m_items)
        entry.element.reset();
    m_items.clear();
}

std::span<const List::ListEntry> List::visibleEntries() const {
    // After `clear` the offset can lie beyond the end.
    const std::size_t first = std::min<std::size_t>(m_offset, m_items.size());
    const std::size_t count = std::min<std::size_t>(m_entriesShown, m_items.size() - first);
    return std::span(m_items).subspan(first, count);
}

void List::scrollTo(u16 offset) {
    m_offset = offset;
    invalidate();
}

} // namespace hud::elm
