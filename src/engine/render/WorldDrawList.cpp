/*
 * Builds one frame's lists of mesh copies from scratch: the earlier contents are dropped, then
 * shapes are split into opaque and blended lists by their alpha, and sprites and particles go to
 * lists of their own. Disabled or fully transparent shapes and sprites add nothing. Placement
 * comes from the object's transform, with the size multiplied in last so that it acts on the mesh
 * first.
 */
#include "engine/render/WorldDrawList.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Transform.h"
#include "engine/ui/WorldSprite.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

namespace {

// Below this alpha a colour is treated as see-through.
constexpr float OpaqueAlpha = 0.999f;

} // namespace

void WorldDrawList::Clear() {
    for (auto& list : _opaque) {
        list.clear();
    }
    for (auto& list : _blended) {
        list.clear();
    }
    _sprites.clear();
    _particles.clear();
}

void WorldDrawList::Collect() {
    Clear();
    for (const Shape* shape : Shape::Enabled()) {
        AddShape(*shape);
    }
    AddSprites();
    AddParticles();
}

// Counts mesh copies, not shapes: a tall capsule adds three, two spheres and a cylinder.
std::size_t WorldDrawList::InstanceCount() const {
    std::size_t count = _sprites.size() + _particles.size();
    for (std::size_t i = 0; i < MeshCount; ++i) {
        count += _opaque[i].size() + _blended[i].size();
    }
    return count;
}

// The cut-off lets a colour of alpha 0.9995 pass as opaque, while 0.99 goes to the blended list.
void WorldDrawList::AddInstance(ShapePrimitive primitive, const glm::mat4& model, const Color& color) {
    auto& list = color.a >= OpaqueAlpha ? _opaque[Index(primitive)] : _blended[Index(primitive)];
    list.push_back({model, color});
}

void WorldDrawList::AddShape(const Shape& shape) {
    const Color color = shape.GetColor();
    if (!shape.IsActiveAndEnabled() || color.a <= 0.0f) {
        return;
    }
    // The offset is in the object's local space, so the object's scale stretches
    // it as it stretches the shape.
    const glm::mat4 placed = glm::translate(shape.GetTransform().LocalToWorld(), shape.Offset());
    const Vector3 size = shape.Size();
    if (shape.Primitive() != ShapePrimitive::CAPSULE) {
        AddInstance(shape.Primitive(), glm::scale(placed, size), color);
        return;
    }
    // A capsule fills its size: round caps as wide as its narrower side, and a
    // cylinder between them for whatever height is left.
    const float capHeight = std::min({size.x, size.z, size.y});
    // Never negative, since capHeight is at most size.y. Size (1, 3, 1) gives caps 1 high, a body
    // of 2 and cap centres at 1 and -1, so the ends lie at 1.5 and -1.5; size (2, 1, 2) leaves no
    // body and both caps at the centre.
    const float bodyHeight = size.y - capHeight;
    const float capCentre = bodyHeight * 0.5f;
    AddInstance(ShapePrimitive::SPHERE,
                glm::scale(glm::translate(placed, {0.0f, capCentre, 0.0f}), {size.x, capHeight, size.z}), color);
    AddInstance(ShapePrimitive::SPHERE,
                glm::scale(glm::translate(placed, {0.0f, -capCentre, 0.0f}), {size.x, capHeight, size.z}), color);
    if (bodyHeight > 0.0f) {
        AddInstance(ShapePrimitive::CYLINDER, glm::scale(placed, {size.x, bodyHeight, size.z}), color);
    }
}

void WorldDrawList::AddSprites() {
    for (const WorldSprite* sprite : WorldSprite::Enabled()) {
        const Color color = sprite->Color();
        if (!sprite->IsActiveAndEnabled() || color.a <= 0.0f) {
            continue;
        }
        const Vector2 size = sprite->Size();
        // The sprite's second dimension runs along local z, so it lies flat; y keeps scale 1.
        _sprites.push_back({glm::scale(sprite->GetTransform().LocalToWorld(), {size.x, 1.0f, size.y}), color});
    }
}

void WorldDrawList::AddParticles() {
    for (const ParticleEffect* effect : ParticleEffect::Enabled()) {
        if (!effect->IsActiveAndEnabled() || !effect->IsPlaying()) {
            continue;
        }
        _burst.clear();
        ParticleBurst::Sample(effect->TimeSincePlay(), effect->Rate(), effect->Loop(), effect->Duration(), effect->Id(),
                              _burst);
        // Just the position is taken, so the effect object's rotation and scale do not reach its
        // particles.
        const Vector3 origin = effect->GetTransform().Position();
        for (const ParticleBurst::Particle& particle : _burst) {
            Color color = effect->GetColor();
            color.a *= particle.fade;
            const glm::mat4 model =
                glm::scale(glm::translate(glm::mat4(1.0f), origin + particle.offset), glm::vec3(particle.size));
            _particles.push_back({model, color});
        }
    }
}

} // namespace engine
