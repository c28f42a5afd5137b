#pragma once

#include "services/IAssetProvider.h"

namespace nestwild::services {

class AssetProvider final : public IAssetProvider {
public:
    engine::SceneObject* Instantiate(const std::string& path) override;
    engine::SceneObject* Instantiate(const std::string& path, const glm::vec3& at) override;
    engine::SceneObject* Instantiate(const std::string& path, engine::Transform& parent) override;
};

} // namespace nestwild::services
