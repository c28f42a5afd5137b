/*
 * Enters Shape and DirectionalLight in the given registry, each under the string written beside
 * its type.
 */
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Shape.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Shape>("Shape");
    registry.Register<DirectionalLight>("DirectionalLight");
}

} // namespace engine
