#pragma once

#include "ui/IBorderArrowFactory.h"

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace nestwild::services {
class IAssetProvider;
} // namespace nestwild::services

namespace nestwild::ui {

class BorderArrowFactory final : public IBorderArrowFactory {
public:
    static constexpr const char* BorderArrowPath = "BorderArrow";
    static constexpr const char* ArrowsContainerPath = "ArrowsContainer";

    explicit BorderArrowFactory(services::IAssetProvider& assetProvider);

    engine::Ref<BorderArrow> CreateArrow() override;

private:
    // The container, made with the first arrow and made again if it was destroyed.
    engine::Transform* Parent();

    services::IAssetProvider& _assetProvider;
    engine::Ref<engine::Transform> _parent;
};

} // namespace nestwild::ui
