#include "engine/core/ComponentIndex.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

ComponentIndex::~ComponentIndex() {
    for (const std::vector<Component*>& members : _byType) {
        for (Component* component : members) {
            component->_index = nullptr;
        }
    }
}

std::uint32_t ComponentIndex::TypeNumber(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    return numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size())).first->second;
}

void ComponentIndex::Add(Component& component) {
    if (component._index != nullptr) {
        return;
    }
    const std::uint32_t type = TypeNumber(typeid(component));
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
    members[component._indexSlot] = last;
    last->_indexSlot = component._indexSlot;
    members.pop_back();
    component._index = nullptr;
}

} // namespace engine
