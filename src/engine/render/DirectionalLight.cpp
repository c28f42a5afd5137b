/*
 * Keeps one shared list of the enabled directional lights, in the order they were enabled, and
 * offers the first as the active one.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

#include <algorithm>

namespace engine {

std::vector<DirectionalLight*>& DirectionalLight::EnabledList() {
    static std::vector<DirectionalLight*> lights;
    return lights;
}

DirectionalLight::~DirectionalLight() {
    // Covers a light destroyed while still listed; erasing an absent pointer does nothing.
    std::erase(EnabledList(), this);
}

void DirectionalLight::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("color", _color);
    visitor.Field("intensity", _intensity);
    visitor.Field("ambient", _ambient);
}

void DirectionalLight::OnEnable() {
    EnabledList().push_back(this);
}

void DirectionalLight::OnDisable() {
    std::erase(EnabledList(), this);
}

Vector3 DirectionalLight::Direction() const {
    return GetTransform().Forward();
}

const DirectionalLight* DirectionalLight::Active() {
    const auto& lights = EnabledList();
    // With A then B enabled, A is active; disabling A promotes B, and re-enabling A puts it behind
    // B.
    return lights.empty() ? nullptr : lights.front();
}

} // namespace engine
