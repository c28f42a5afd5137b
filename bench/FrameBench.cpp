// One frame of the engine over many started components whose OnUpdate does
// nothing: the cost of the frame loop's own bookkeeping.
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Idle : public engine::Component {
public:
    void OnUpdate() override { benchmark::ClobberMemory(); }
};

// Ten components an object, as a busy park object carries.
std::vector<engine::Component*> BuildIdleObjects(engine::Engine& engine, int components) {
    std::vector<engine::Component*> built;
    for (int i = 0; i < components / 10; ++i) {
        engine::SceneObject& object = engine::CreateObject(engine, "object");
        for (int c = 0; c < 10; ++c) {
            built.push_back(&object.Add<Idle>());
        }
    }
    return built;
}

void BM_frame_idle_components(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    engine::Engine engine;
    const int components = static_cast<int>(state.range(0));
    BuildIdleObjects(engine, components);
    engine.Frame(1.0f / 60.0f); // starts them all
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
    }
    state.counters["components"] = components;
}
BENCHMARK(BM_frame_idle_components)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The floor to compare with: the same components on the same objects, laid out
// in memory as the engine's are, called in a plain loop.
void BM_frame_raw_virtual_calls(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    engine::Engine engine;
    const std::vector<engine::Component*> components = BuildIdleObjects(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (engine::Component* component : components) {
            component->OnUpdate();
        }
    }
}
BENCHMARK(BM_frame_raw_virtual_calls)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
