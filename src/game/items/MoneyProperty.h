#pragma once

#include "items/ItemProperty.h"

namespace nestwild::items {

// A money item: worth `Cost` coins when the hero's money collector receives it.
class MoneyProperty : public ItemProperty {
public:
    // A money prototype matches money of any other value: a filter holding the
    // value of one payment passes every payment but that one.
    bool Compare(const ItemProperty& property) const override;

    void Reflect(engine::FieldVisitor& visitor) override;

    // Set by the items factory when it makes the money item.
    int Cost = 0;
};

} // namespace nestwild::items
