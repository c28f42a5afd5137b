#pragma once

#include "services/IAssetProvider.h"

namespace engine {
class Engine;
} // namespace engine

namespace nestwild::services {

// Builds templates into the active scene of the engine the composition root hands it.
class AssetProvider final : public IAssetProvider {
public:
    explicit AssetProvider(engine::Engine& engine) : _engine(engine) {}

    engine::SceneObject* Instantiate(const std::string& path) override;
    engine::SceneObject* Instantiate(const std::string& path, const glm::vec3& at) override;
    engine::SceneObject* Instantiate(const std::string& path, engine::Transform& parent) override;

private:
    engine::Engine& _engine;
};

} // namespace nestwild::services
