#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace nestwild::park {

// Where assistants queue for boxes: one of several authored points, so that two
// of them rarely stand on each other.
class ResourceStorage : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    // One of the authored points, uniformly at random; null when none is authored.
    engine::Transform* AssistantPoint() const;

private:
    std::vector<engine::Ref<engine::Transform>> _assistantPoints;
};

} // namespace nestwild::park
