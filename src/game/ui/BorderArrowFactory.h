#pragma once

#include "ui/IBorderArrowFactory.h"

#include "engine/core/Ref.h"

class IAssetProvider;

namespace engine {
class Transform;
}

class BorderArrowFactory final : public IBorderArrowFactory {
public:
    static constexpr const char* BorderArrowPath = "BorderArrow";
    static constexpr const char* ArrowsContainerPath = "ArrowsContainer";

    explicit BorderArrowFactory(IAssetProvider& assetProvider);

    engine::Ref<BorderArrows::BorderArrow> CreateArrow() override;

private:
    // The container, made with the first arrow and made again if it was destroyed.
    engine::Transform* Parent();

    IAssetProvider& _assetProvider;
    engine::Ref<engine::Transform> _parent;
};
