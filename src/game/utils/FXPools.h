#pragma once

#include "utils/MonoSingleton.h"

#include "engine/core/Ref.h"

#include <vector>

namespace nestwild::utils {

class FXPool;

// The scene's effect pools, by index: a component that plays effects holds the
// index of its pool as an authored value and reads the pool once, on start.
class FXPools : public MonoSingleton<FXPools> {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    // The pool at `index`; empty (with an error line naming the index) when the
    // index lies outside the authored pools.
    engine::Ref<FXPool> GetPool(int index) const;

private:
    std::vector<engine::Ref<FXPool>> _pools;
};

} // namespace nestwild::utils
