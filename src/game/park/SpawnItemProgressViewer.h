#pragma once

#include "items/ProgressViewer.h"

#include "engine/core/Ref.h"

namespace nestwild::park {

class ResourceRecycler;

// The food a recycler is making, shown while it works.
class SpawnItemProgressViewer : public items::ProgressViewer {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void OnCreate() override;

protected:
    float Progress() const override;

private:
    engine::Ref<ResourceRecycler> _resourceRecycler;
};

} // namespace nestwild::park
