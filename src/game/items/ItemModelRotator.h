#pragma once

#include "engine/core/Component.h"

namespace nestwild::items {

// Turns an item's model about the up axis by a random angle each time it is
// shown, so that a pile of identical items does not look stamped out.
class ItemModelRotator : public engine::Component {
public:
    void OnEnable() override;
};

} // namespace nestwild::items
