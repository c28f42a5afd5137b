// One frame of the engine over many started components whose OnUpdate does
// nothing: the cost of the frame loop's own bookkeeping.
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"

#include <benchmark/benchmark.h>

namespace {

class Idle : public engine::Component {
public:
    void OnUpdate() override { benchmark::ClobberMemory(); }
};

void BM_frame_idle_components(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    engine::Engine engine;
    const int components = static_cast<int>(state.range(0));
    // Ten components an object, as a busy park object carries.
    for (int i = 0; i < components / 10; ++i) {
        engine::SceneObject& object = engine::CreateObject(engine, "object");
        for (int c = 0; c < 10; ++c) {
            object.Add<Idle>();
        }
    }
    engine.Frame(1.0f / 60.0f); // starts them all
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
    }
    state.counters["components"] = components;
}
BENCHMARK(BM_frame_idle_components)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same number of virtual calls in a plain loop, as the floor to compare with.
void BM_frame_raw_virtual_calls(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    engine::Engine engine;
    std::vector<engine::Component*> components;
    engine::SceneObject& object = engine::CreateObject(engine, "object");
    for (int i = 0; i < state.range(0); ++i) {
        components.push_back(&object.Add<Idle>());
    }
    for (auto _ : state) {
        for (engine::Component* component : components) {
            component->OnUpdate();
        }
    }
}
BENCHMARK(BM_frame_raw_virtual_calls)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
