#include "engine/core/TickList.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

namespace {

// A slot with this bit set is an index into the arrivals, not into the list.
constexpr std::uint32_t Arriving = 0x80000000u;

} // namespace

bool RunsBefore(const Component& a, const Component& b) {
    const int orderA = a.ExecutionOrder();
    const int orderB = b.ExecutionOrder();
    return orderA != orderB ? orderA < orderB : a.Sequence() < b.Sequence();
}

void TickList::SetSlot(Component& component, std::size_t slot) {
    component._tickSlots[static_cast<std::size_t>(_hook)] = static_cast<std::uint32_t>(slot);
}

void TickList::Add(Component& component) {
    // Components mostly start in creation order, so most go to the end at once.
    if (_arrivals.empty() && (_items.empty() || (_items.back() != nullptr && RunsBefore(*_items.back(), component)))) {
        SetSlot(component, _items.size());
        _items.push_back(&component);
        return;
    }
    SetSlot(component, Arriving | _arrivals.size());
    _arrivals.push_back(&component);
}

void TickList::Remove(Component& component) {
    std::uint32_t& slot = component._tickSlots[static_cast<std::size_t>(_hook)];
    if (slot == Component::NotTicking) {
        return;
    }
    if ((slot & Arriving) != 0) {
        _arrivals[slot & ~Arriving] = nullptr;
    } else {
        _items[slot] = nullptr;
        _holes = true;
    }
    slot = Component::NotTicking;
}

void TickList::Prepare() {
    if (!_holes && _arrivals.empty()) {
        return;
    }
    std::erase(_items, nullptr);
    std::erase(_arrivals, nullptr);
    if (!_arrivals.empty()) {
        std::sort(_arrivals.begin(), _arrivals.end(),
                  [](const Component* a, const Component* b) { return RunsBefore(*a, *b); });
        std::vector<Component*> merged;
        merged.reserve(_items.size() + _arrivals.size());
        std::merge(_items.begin(), _items.end(), _arrivals.begin(), _arrivals.end(), std::back_inserter(merged),
                   [](const Component* a, const Component* b) { return RunsBefore(*a, *b); });
        _items.swap(merged);
        _arrivals.clear();
    }
    for (std::size_t slot = 0; slot < _items.size(); ++slot) {
        SetSlot(*_items[slot], slot);
    }
    _holes = false;
}

std::size_t TickList::LiveCount() const {
    const auto listed = [](const Component* c) { return c != nullptr; };
    return static_cast<std::size_t>(std::count_if(_items.begin(), _items.end(), listed) +
                                    std::count_if(_arrivals.begin(), _arrivals.end(), listed));
}

} // namespace engine
