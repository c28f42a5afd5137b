#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace nestwild::items {

class Item;
class ItemProperty;

// The property-based test with which takers, givers and consumers select items.
// Its lists hold property prototypes placed in the scene; null entries are skipped.
class ItemFilter : public engine::Component {
public:
    using PropertyList = std::vector<engine::Ref<ItemProperty>>;

    // Containing, then compare, then excluding; stops at the first that fails.
    // Empty lists pass.
    bool IsPass(const Item& item) const;

    // How the game retargets a filter while running (a visitor's wanted food,
    // a dinosaur place's required resource).
    void ChangeCompareProps(const PropertyList& props);
    void ChangeCompareProps(ItemProperty& prop);

    const PropertyList& ContainingProps() const { return _containingProps; }
    const PropertyList& CompareProps() const { return _compareProps; }
    const PropertyList& ExcludingProps() const { return _excludingProps; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    bool PassesContaining(const Item& item) const;
    bool PassesCompare(const Item& item) const;
    bool PassesExcluding(const Item& item) const;

    PropertyList _containingProps;
    PropertyList _compareProps;
    PropertyList _excludingProps;
};

} // namespace nestwild::items
