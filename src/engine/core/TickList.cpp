/*
 * Keeps the components of one hook sorted for its passes while they come and go in between. Add
 * puts a component at the end of the sorted list or among the arrivals, Remove blanks its entry,
 * and Prepare brings both lists back into one without gaps. Each component stores its slot for the
 * hook, so an entry is found without a search, and whatever moves an entry must also call SetSlot.
 */
#include "engine/core/TickList.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

namespace {

// The tick flag lives in the lowest bit of a component's address.
static_assert(alignof(Component) >= 2);

// A slot with this bit set is an index into the arrivals, not into the list.
constexpr std::uint32_t Arriving = 0x80000000u;

} // namespace

// Order 0 with sequence 9 runs before order 5 with sequence 2; the sequence only settles equal
// orders.
bool RunsBefore(const Component& a, const Component& b) {
    const int orderA = a.ExecutionOrder();
    const int orderB = b.ExecutionOrder();
    return orderA != orderB ? orderA < orderB : a.Sequence() < b.Sequence();
}

void TickList::SetSlot(Component& component, std::size_t slot) {
    component._tickSlots[static_cast<std::size_t>(_hook)] = static_cast<std::uint32_t>(slot);
}

// The component must not be listed already, as its one slot can name only one entry. When the last
// item is a hole there is nothing to compare with, so the newcomer goes to the arrivals.
void TickList::Add(Component& component, bool ticks) {
    // Components mostly start in creation order, so most go to the end at once.
    if (_arrivals.empty() && (_items.empty() || (_items.back().GetComponent() != nullptr &&
                                                 RunsBefore(*_items.back().GetComponent(), component)))) {
        SetSlot(component, _items.size());
        _items.emplace_back(&component, ticks);
        return;
    }
    // The third arrival gets slot 0x80000002, which Find turns back into index 2.
    SetSlot(component, Arriving | _arrivals.size());
    _arrivals.emplace_back(&component, ticks);
}

TickList::Entry* TickList::Find(const Component& component) {
    const std::uint32_t slot = component._tickSlots[static_cast<std::size_t>(_hook)];
    if (slot == Component::NotTicking) {
        return nullptr;
    }
    return (slot & Arriving) != 0 ? &_arrivals[slot & ~Arriving] : &_items[slot];
}

// Blanking the entry instead of erasing it keeps the slots of all other components right.
void TickList::Remove(Component& component) {
    if (Entry* entry = Find(component)) {
        *entry = Entry();
        _holes = true;
        SetSlot(component, Component::NotTicking);
    }
}

void TickList::SetTicks(const Component& component, bool ticks) {
    if (Entry* entry = Find(component)) {
        entry->SetTicks(ticks);
    }
}

void TickList::Prepare() {
    if (!_holes && _arrivals.empty()) {
        return;
    }
    const auto hole = [](const Entry& entry) { return entry.GetComponent() == nullptr; };
    const auto before = [](const Entry& a, const Entry& b) { return RunsBefore(*a.GetComponent(), *b.GetComponent()); };
    // Holes must go before the sort and merge, because `before` dereferences both components.
    std::erase_if(_items, hole);
    std::erase_if(_arrivals, hole);
    if (!_arrivals.empty()) {
        std::sort(_arrivals.begin(), _arrivals.end(), before);
        std::vector<Entry> merged;
        merged.reserve(_items.size() + _arrivals.size());
        std::merge(_items.begin(), _items.end(), _arrivals.begin(), _arrivals.end(), std::back_inserter(merged),
                   before);
        _items.swap(merged);
        _arrivals.clear();
    }
    // Entries may have shifted, and former arrivals must lose their Arriving bit.
    for (std::size_t slot = 0; slot < _items.size(); ++slot) {
        SetSlot(*_items[slot].GetComponent(), slot);
    }
    _holes = false;
}

// Counts arrivals too, which Size leaves out, and components that are listed but not ticking now.
std::size_t TickList::LiveCount() const {
    const auto listed = [](const Entry& entry) { return entry.GetComponent() != nullptr; };
    return static_cast<std::size_t>(std::count_if(_items.begin(), _items.end(), listed) +
                                    std::count_if(_arrivals.begin(), _arrivals.end(), listed));
}

} // namespace engine
