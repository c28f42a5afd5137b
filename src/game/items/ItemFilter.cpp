/*
 * Decides whether an item passes three lists of property prototypes: classes it must have,
 * properties it must match, and classes it must not have. The containing and excluding lists look
 * only at the prototype's class, while the compare list also asks the prototype's Compare. The
 * compare list can be replaced at run time.
 */
#include "items/ItemFilter.h"

#include "items/Item.h"
#include "items/ItemProperty.h"

#include "engine/data/FieldVisitor.h"

#include <typeinfo>

namespace nestwild::items {

bool ItemFilter::IsPass(const Item& item) const {
    return PassesContaining(item) && PassesCompare(item) && PassesExcluding(item);
}

bool ItemFilter::PassesContaining(const Item& item) const {
    for (const auto& prototype : _containingProps) {
        if (const ItemProperty* property = prototype.Get();
            property != nullptr && !item.HasProperty(typeid(*property))) {
            return false;
        }
    }
    return true;
}

bool ItemFilter::PassesCompare(const Item& item) const {
    for (const auto& prototype : _compareProps) {
        const ItemProperty* property = prototype.Get();
        if (property == nullptr) {
            continue;
        }
        const ItemProperty* own = item.GetProperty(typeid(*property));
        // A missing property fails too. Each prototype has to match, so pink and blue egg
        // prototypes together let no item through.
        if (own == nullptr || !property->Compare(*own)) {
            return false;
        }
    }
    return true;
}

bool ItemFilter::PassesExcluding(const Item& item) const {
    for (const auto& prototype : _excludingProps) {
        if (const ItemProperty* property = prototype.Get();
            property != nullptr && item.HasProperty(typeid(*property))) {
            return false;
        }
    }
    return true;
}

void ItemFilter::ChangeCompareProps(const PropertyList& props) {
    // Passing the filter's own CompareProps() back in is allowed; assigning a vector from its own
    // range is not, hence the early return.
    if (&props == &_compareProps) {
        return;
    }
    _compareProps.assign(props.begin(), props.end());
}

void ItemFilter::ChangeCompareProps(ItemProperty& prop) {
    // Replaces the whole list, so earlier prototypes no longer count.
    _compareProps.assign(1, engine::Ref<ItemProperty>(prop));
}

void ItemFilter::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_containingProps", _containingProps);
    visitor.Field("_compareProps", _compareProps);
    visitor.Field("_excludingProps", _excludingProps);
}

} // namespace nestwild::items
