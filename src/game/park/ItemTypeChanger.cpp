/*
 * Picks a random entry from the available properties, remembers its type and hands the property to
 * the filter. Nothing changes when the list is empty or the picked reference is dead.
 */
#include "park/ItemTypeChanger.h"

#include "items/ItemFilter.h"
#include "items/ResourceTypeProperty.h"

#include "engine/base/Random.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::park {

void ItemTypeChanger::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_neededTypes", _neededTypes);
    visitor.Field("_availableProps", _availableProps);
    visitor.Field("_filter", _filter);
    visitor.Method("ChangeRequiredItem", &ItemTypeChanger::ChangeRequiredItem);
}

void ItemTypeChanger::ChangeRequiredItem() {
    if (_availableProps.empty()) {
        return;
    }
    const int index = engine::Random::Between(0, static_cast<int>(_availableProps.size()));
    // With three entries the call is Between(0, 3) and only 0 to 2 may index the list, so the
    // upper bound has to be exclusive.
    items::ResourceTypeProperty* chosen = _availableProps[static_cast<std::size_t>(index)].Get();
    if (chosen == nullptr) {
        return;
    }
    _currentType = chosen->Type();
    if (items::ItemFilter* filter = _filter.Get()) {
        filter->ChangeCompareProps(*chosen);
    }
}

} // namespace nestwild::park
