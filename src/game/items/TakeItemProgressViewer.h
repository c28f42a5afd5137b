#pragma once

#include "items/ProgressViewer.h"

#include "engine/core/Ref.h"

namespace nestwild::items {

class TakeItemArea;

// The countdown to the next item a take area pulls in, shown while it collects.
class TakeItemProgressViewer : public ProgressViewer {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void OnCreate() override;

protected:
    float Progress() const override;

private:
    engine::Ref<TakeItemArea> _takeItemArea;
};

} // namespace nestwild::items
