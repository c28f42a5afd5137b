/*
 * Files components in one list per concrete type; each component remembers its index, type number
 * and slot, so removal needs no search.
 */
#include "engine/core/ComponentIndex.h"

#include <typeinfo>

namespace engine {

ComponentIndex::~ComponentIndex() {
    for (const std::vector<Component*>& members : _byType) {
        for (Component* component : members) {
            component->_index = nullptr;
        }
    }
}

void ComponentIndex::Add(Component& component) {
    if (component._index != nullptr) {
        return;
    }
    const std::uint32_t type = ComponentTypes::NumberOf(typeid(component));
    // Numbers are shared process-wide, so a new one may lie well past this index's end.
    if (type >= _byType.size()) {
        _byType.resize(type + 1);
    }
    std::vector<Component*>& members = _byType[type];
    component._index = this;
    component._indexType = type;
    component._indexSlot = static_cast<std::uint32_t>(members.size());
    members.push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
    if (component._index != this) {
        return;
    }
    std::vector<Component*>& members = _byType[component._indexType];
    Component* last = members.back();
    // The last member fills the gap: removing B from [A, B, C] gives [A, C], with C now in slot 1.
    members[component._indexSlot] = last;
    last->_indexSlot = component._indexSlot;
    members.pop_back();
    component._index = nullptr;
}

} // namespace engine
