#pragma once

namespace engine {

class ComponentRegistry;

// Registers the components the renderer draws (Shape, DirectionalLight) under their authored names.
void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace engine
