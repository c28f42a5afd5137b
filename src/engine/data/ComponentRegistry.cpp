/*
 * Stores component entries once and indexes them by name and by C++ type. Both maps point into the
 * entry store, so an entry must stay in place while the registry lives. Lookups give null for an
 * unknown name or type, while NameOf falls back to the demangled C++ name.
 */
#include "engine/data/ComponentRegistry.h"

#include <cassert>

namespace engine {

void ComponentRegistry::Add(Entry entry) {
    assert(!_byName.contains(entry.name) && "a component name is registered twice");
    assert(!_byType.contains(entry.type) && "a component type is registered twice");
    // The maps must point at the stored entry, since the parameter has been moved from and dies on
    // return.
    const Entry& stored = _entries.emplace_back(std::move(entry));
    _byName.emplace(stored.name, &stored);
    _byType.emplace(stored.type, &stored);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->create() : nullptr;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it != _byName.end() ? it->second : nullptr;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_info& type) const {
    auto it = _byType.find(std::type_index(type));
    return it != _byType.end() ? it->second : nullptr;
}

std::string ComponentRegistry::NameOf(const std::type_info& type) const {
    const Entry* entry = Find(type);
    return entry != nullptr ? entry->name : DemangledName(type);
}

} // namespace engine
