#pragma once

#include "items/ResourceType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace nestwild::items {
class ItemFilter;
class ResourceTypeProperty;
} // namespace nestwild::items

namespace nestwild::park {

// Points a filter at one food kind picked at random from a short list, so a
// taker asks for meat one time and grass another.
class ItemTypeChanger : public engine::Component {
public:
    // Picks one of the available food properties and makes it the filter's only
    // compare property. With none available the filter stays as it is.
    void ChangeRequiredItem();
    items::ResourceType GetResourceType() const { return _currentType; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<items::ResourceType> _neededTypes;
    std::vector<engine::Ref<items::ResourceTypeProperty>> _availableProps;
    engine::Ref<items::ItemFilter> _filter;
    items::ResourceType _currentType = items::ResourceType::BOX;
};

} // namespace nestwild::park
