// The navigation system's step 7 against the crowd library's bare update of the
// same agents, and the cost of building a park-sized navmesh.
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavGround.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"

#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
// Agents turn back before they get near their goals, so every measured frame is
// a frame of 50 walkers.
constexpr int FramesPerLeg = 600;

// A 100 m square with 30 stalls in a 6 x 5 grid, as the park lays them out.
engine::Navigation& Park(engine::Engine& engine, bool monotone = false) {
    engine::NavigationSettings settings;
    settings.monotoneRegions = monotone;
    // The engine takes ownership of the system, so it is looked up again for the return value.
    engine.AddSystem(std::make_unique<engine::Navigation>(settings));
    engine::SceneObject& ground = engine::CreateObject(engine, "ground");
    ground.Add<engine::NavGround>().SetSize({100.0f, 0.1f, 100.0f});
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 6; ++column) {
            engine::SceneObject& stall = engine::CreateObject(engine, "stall");
            // Columns run from -37.5 to 37.5 in x and rows from -36 to 36 in z. With stalls of 6
            // by 4 m that leaves lanes 9 m wide between columns and 14 m between rows.
            stall.GetTransform().SetPosition(
                {-37.5f + 15.0f * static_cast<float>(column), 1.0f, -36.0f + 18.0f * static_cast<float>(row)});
            stall.Add<engine::NavObstacle>().SetSize({6.0f, 2.0f, 4.0f});
        }
    }
    return *engine.FindSystem<engine::Navigation>();
}

struct Walkers {
    std::vector<engine::NavAgent*> agents;
    bool eastbound = true;

    explicit Walkers(engine::Navigation& navigation) {
        // The ground and stalls must already exist here, since the mesh is built from them before
        // any agent is added.
        navigation.Rebuild();
        for (int i = 0; i < 50; ++i) {
            engine::SceneObject& object = engine::CreateObject(navigation.GetEngine(), "walker");
            // Walkers start in a staggered strip on the west side: x cycles from -46 to -42, and z
            // goes from -45 for the first to 43.2 for the last.
            object.GetTransform().SetPosition(
                {-46.0f + static_cast<float>(i % 5), 0.0f, -45.0f + 1.8f * static_cast<float>(i)});
            agents.push_back(&object.Add<engine::NavAgent>());
        }
        Turn();
    }

    // Sends everyone to the far side, crossing the stalls.
    void Turn() {
        const float x = eastbound ? 46.0f : -46.0f;
        for (std::size_t i = 0; i < agents.size(); ++i) {
            // The z order is mirrored so that paths cross: walker 0 starts at z -45 and heads for
            // 45, walker 49 goes from 43.2 to -43.2. Later legs change only the x, so nobody
            // returns to the exact starting point.
            agents[i]->SetDestination({x, 0.0f, 45.0f - 1.8f * static_cast<float>(i)});
        }
        eastbound = !eastbound;
    }
};

// Both crowd benchmarks run through here and differ only in the step they pass, which keeps scene,
// walkers and turning points the same.
template <class Step> void WalkBenchmark(benchmark::State& state, Step step) {
    engine::Log::SetConsoleOutput(false);
    engine::Engine engine;
    engine::Navigation& navigation = Park(engine);
    Walkers walkers(navigation);
    int frame = 0;
    for (auto _ : state) {
        step(navigation);
        // Turns come after steps 600, 1200 and so on, ten simulated seconds apart; the new
        // destinations are set with the timer paused.
        if (++frame % FramesPerLeg == 0) {
            state.PauseTiming();
            walkers.Turn();
            state.ResumeTiming();
        }
    }
    // A check on the load: a result below 50 means some agents had no path at the end, so the
    // timings covered fewer walkers.
    int walking = 0;
    for (const engine::NavAgent* agent : walkers.agents) {
        walking += agent->HasPath() ? 1 : 0;
    }
    state.counters["walking"] = walking;
}

void BM_crowd_step_ours(benchmark::State& state) {
    WalkBenchmark(state, [](engine::Navigation& navigation) { navigation.NavigationStep(FrameTime); });
}
BENCHMARK(BM_crowd_step_ours)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_crowd_step_raw_detour(benchmark::State& state) {
    // Updates the same crowd object directly, passing by NavigationStep; the gap between the two
    // results is what the engine adds around the library.
    WalkBenchmark(state,
                  [](engine::Navigation& navigation) { navigation.Crowd()->Detour().update(FrameTime, nullptr); });
}
BENCHMARK(BM_crowd_step_raw_detour)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The argument picks the region method, 0 for watershed and 1 for monotone. No walkers are added,
// and each iteration rebuilds the mesh of the same unchanged scene.
void BM_navmesh_build_100m_30_obstacles(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    engine::Engine engine;
    engine::Navigation& navigation = Park(engine, state.range(0) != 0);
    for (auto _ : state) {
        navigation.Rebuild();
    }
    // Read after the loop, so it describes the last build and lets the mesh sizes of the two
    // methods be compared beside their times.
    state.counters["polygons"] = navigation.PolygonCount();
    state.SetLabel(state.range(0) != 0 ? "monotone" : "watershed");
}
BENCHMARK(BM_navmesh_build_100m_30_obstacles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
