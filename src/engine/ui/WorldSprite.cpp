/*
 * Keeps one shared list of enabled sprites and works out each sprite's corners in world space.
 * Enabling adds a sprite to the list; disabling or destroying it takes it out, so the raw pointers
 * in the list do not outlive their sprites.
 */
#include "engine/ui/WorldSprite.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

#include <algorithm>

namespace engine {

std::vector<WorldSprite*>& WorldSprite::EnabledList() {
    static std::vector<WorldSprite*> sprites;
    return sprites;
}

const std::vector<WorldSprite*>& WorldSprite::Enabled() {
    return EnabledList();
}

void WorldSprite::OnEnable() {
    EnabledList().push_back(this);
}

void WorldSprite::OnDisable() {
    std::erase(EnabledList(), this);
}

WorldSprite::~WorldSprite() {
    // Covers a sprite destroyed while still listed; erasing an absent pointer changes nothing.
    std::erase(EnabledList(), this);
}

void WorldSprite::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("color", _color);
    visitor.Field("size", _size);
}

std::array<Vector3, 4> WorldSprite::WorldCorners() const {
    // Size 2, 4 spans x -1 to 1 and z -2 to 2 before the transform.
    const Vector2 half = _size * 0.5f;
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({-half.x, 0.0f, -half.y}), transform.TransformPoint({half.x, 0.0f, -half.y}),
            transform.TransformPoint({half.x, 0.0f, half.y}), transform.TransformPoint({-half.x, 0.0f, half.y})};
}

} // namespace engine
