// One frame of the playable slice as the game runs it: the real start-up
// (BootScene, then GameScene behind the curtain), the hero, the camera that
// follows it, the chain of elements; made busier than a player's first minute:
// 20, 100 or 400 visitor-sized walkers (agent, kinematic capsule, a take area on
// a trigger volume) cross the park between random points, and 10 purchase zones are open
// (the slice's five and five more from the same template), each with its
// trigger, its price label and its border arrow.
//
// Beside it the same park with every game component disabled: the engine's frame
// over the same objects, colliders, trigger volumes and walkers, so the
// difference is what the game's own components cost per frame.
//
// And the autoplay's speed: the game binary built beside this one, run headless
// with --autoplay for 120 and 3600 simulated seconds, in simulated seconds per
// wall second (start-up and the navmesh build included), beside a plain headless
// run of the same length and seed; and the start-up of that binary to the first
// frame of the game scene.
//
// Counters: walkers (agents walking at the end), open_zones, components (in the park).

#include "RawCollisionFloor.h"
#include "RawCrowdFloor.h"
#include "boot/GameModule.h"
#include "boot/LoadingCurtain.h"
#include "machines/Machine.h"
#include "machines/MachineActivator.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/base/Log.h"
#include "engine/base/MemoryPreferencesStore.h"
#include "engine/base/Random.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/ui/UiComponents.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nestwild::machines::Machine;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int ExtraZones = 5;
// Walkers pick their goals inside the fenced ground.
constexpr float WalkArea = 16.0f;

std::string Number(float value) {
    return std::to_string(value);
}

// A visitor-sized walker: the agent, the mover, a kinematic capsule and a take
// area on a trigger volume that looks for resources (none lie about here).
std::string Walker(int index, float x, float z) {
    const std::string id = "walker" + std::to_string(index);
    return R"({"name": "Visitor)" + std::to_string(index) + R"(", "id": ")" + id + R"(", "position": [)" + Number(x) +
           ", 0, " + Number(z) + R"(], "components": [
        {"type": "NavAgent", "speed": 3, "angularSpeed": 360, "acceleration": 16, "stoppingDistance": 0.1,
         "radius": 0.4, "height": 1.8},
        {"type": "AgentMover"},
        {"type": "Body"},
        {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]},
        {"type": "ItemsCollection", "_size": 1},
        {"type": "ItemTaker", "_itemCollection": "#)" +
           id + R"(/ItemsCollection", "_filter": "#resources/ItemFilter", "_takeItemCoolDown": 0.2},
        {"type": "TakeItemArea", "_triggerObserver": "#)" +
           id + R"(v/TriggerObserver", "_itemTaker": "#)" + id + R"(/ItemTaker"},
        {"type": "Shape", "primitive": "CAPSULE", "size": [0.8, 1.8, 0.8], "offset": [0, 0.9, 0]}],
      "children": [{"name": "TakeVolume", "id": ")" +
           id + R"(v", "layer": "Trigger", "components": [
        {"type": "SphereCollider", "radius": 1.2, "center": [0, 0.5, 0], "isTrigger": true},
        {"type": "TriggerObserver"}]}]})";
}

// A purchasable stall with the slice's purchase zone and a small built form.
std::string Stall(int index, float x, float z) {
    const std::string id = "stall" + std::to_string(index);
    return R"({"name": "BenchStall)" + std::to_string(index) + R"(", "id": ")" + id + R"(", "position": [)" +
           Number(x) + ", 0, " + Number(z) + R"(], "components": [
        {"type": "Machine", "_openForm": "#)" +
           id + R"(Open/SceneObjectAnimatedActivator", "_createForm": "#)" + id +
           R"(Built/SceneObjectAnimatedActivator"}],
      "children": [
        {"name": "OpenForm", "id": ")" +
           id + R"(Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "#)" + id + R"(Zone"}],
         "children": [{"template": "Park/PurchaseZone", "id": ")" +
           id + R"(Zone", "components": [{"type": "MachineActivator", "_machine": "#)" + id +
           R"(/Machine", "_cost": 200}]}]},
        {"name": "BuiltForm", "id": ")" +
           id + R"(Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "#)" + id + R"(Model"}],
         "children": [{"name": "Model", "id": ")" +
           id + R"(Model", "components": [{"type": "Shape", "size": [2, 1, 2]}]}]}]})";
}

std::string Crowd(int walkers) {
    std::string objects = R"({"name": "Resources", "children": [
        {"name": "Prototype", "id": "resource", "components": [{"type": "ResourceTypeProperty"}]},
        {"name": "Filter", "id": "resources", "components": [
            {"type": "ItemFilter", "_containingProps": ["#resource/ResourceTypeProperty"]}]}]})";
    for (int i = 0; i < walkers; ++i) {
        objects += ", " + Walker(i, engine::Random::Between(-WalkArea, WalkArea),
                                 engine::Random::Between(-WalkArea, WalkArea));
    }
    for (int i = 0; i < ExtraZones; ++i) {
        objects += ", " + Stall(i, i % 2 == 0 ? -12.0f : 12.0f, -12.0f + 6.0f * static_cast<float>(i));
    }
    return R"({"objects": [)" + objects + "]}";
}

// The slice booted as the application boots it, with the crowd added, every
// zone open and the start money already taken (a visitor's take area must not
// empty the pile).
class SlicePark {
public:
    explicit SlicePark(int walkers) : _runtime(_engine) {
        engine::Log::SetConsoleOutput(false);
        engine::Random::Seed(7);
        _store.SetInt("IsStartMoneyCollected", 1);
        engine::App::SetPreferences(&_store);
        nestwild::boot::RegisterGameComponents(_runtime.Registry());
        if (auto settings = _runtime.LoadProjectSettings(); !settings) {
            throw std::runtime_error(settings.Error().Text());
        }
        Boot();
        if (auto built = _runtime.Scenes().AddToActiveScene(_engine, "bench crowd", Crowd(walkers)); !built) {
            throw std::runtime_error(built.Error().Text());
        }
        for (nestwild::machines::Machine* machine : engine::FindAll<nestwild::machines::Machine>(_engine)) {
            machine->OpenMachine();
        }
        for (engine::NavAgent* agent : engine::FindAll<engine::NavAgent>(_engine)) {
            if (agent->Owner().Name().rfind("Visitor", 0) == 0) {
                _walkers.push_back(agent);
            }
        }
        // A second for the zones to show and every walker to set off.
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
        }
    }
    ~SlicePark() {
        _engine.Quit();
        engine::App::SetPreferences(nullptr);
    }
    SlicePark(const SlicePark&) = delete;
    SlicePark& operator=(const SlicePark&) = delete;

    // Switches off every component that the engine's own registry does not know;
    // answers how many.
    int DisableGameComponents() {
        engine::ComponentRegistry engineTypes;
        engine::RegisterPhysicsComponents(engineTypes);
        engine::RegisterNavigationComponents(engineTypes);
        engine::RegisterAnimationComponents(engineTypes);
        engine::RegisterUiComponents(engineTypes);
        engine::RegisterRenderComponents(engineTypes);
        int disabled = 0;
        for (engine::Component* component : engine::FindAll<engine::Component>(_engine)) {
            if (engineTypes.Find(typeid(*component)) == nullptr) {
                component->SetEnabled(false);
                ++disabled;
            }
        }
        return disabled;
    }

    static glm::vec3 RandomPoint() {
        return {engine::Random::Between(-WalkArea, WalkArea), 0.0f, engine::Random::Between(-WalkArea, WalkArea)};
    }

    engine::Navigation& GetNavigation() { return *_engine.FindSystem<engine::Navigation>(); }

    // Walkers that have arrived set off for a new point, then the frame runs.
    void Frame() {
        for (engine::NavAgent* agent : _walkers) {
            if (!agent->HasPath()) {
                agent->SetDestination(RandomPoint());
            }
        }
        _engine.Frame(FrameSeconds);
    }

    void Report(benchmark::State& state) {
        int walking = 0;
        for (const engine::NavAgent* agent : _walkers) {
            walking += agent->HasPath() ? 1 : 0;
        }
        int open = 0;
        for (const nestwild::machines::MachineActivator* zone :
             engine::FindAll<nestwild::machines::MachineActivator>(_engine)) {
            open += zone->Owner().ActiveInTree() ? 1 : 0;
        }
        int components = 0;
        engine::ForEachRoot(_engine, [&](engine::SceneObject& root) {
            components += static_cast<int>(root.GetAllInChildren<engine::Component>(true).size());
        });
        state.counters["walkers"] = walking;
        state.counters["open_zones"] = open;
        state.counters["components"] = components;
    }

    engine::Engine& GetEngine() { return _engine; }

private:
    void Boot() {
        engine::SceneManager& scenes = _engine.Scenes();
        if (scenes.LoadScene("BootScene")->Failed()) {
            throw std::runtime_error("BootScene did not load");
        }
        scenes.ActivatePending();
        for (int frame = 0; frame < 600; ++frame) {
            _engine.Frame(FrameSeconds);
            const nestwild::boot::LoadingCurtain* curtain = engine::FindFirst<nestwild::boot::LoadingCurtain>(_engine);
            if (scenes.ActiveSceneName() == "GameScene" && (curtain == nullptr || !curtain->Owner().ActiveInTree())) {
                return;
            }
        }
        throw std::runtime_error("the game scene did not come up");
    }

    engine::MemoryPreferencesStore _store;
    engine::Engine _engine;
    engine::EngineRuntime _runtime;
    std::vector<engine::NavAgent*> _walkers;
};

void BM_slice_frame(benchmark::State& state) {
    SlicePark park(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        park.Frame();
    }
    park.Report(state);
}
// The machine is shared: with repetitions, the least disturbed run is the figure to compare.
double Fastest(const std::vector<double>& runs) {
    return *std::min_element(runs.begin(), runs.end());
}

BENCHMARK(BM_slice_frame)
    ->Arg(20)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

void BM_slice_frame_game_components_disabled(benchmark::State& state) {
    SlicePark park(static_cast<int>(state.range(0)));
    const int disabled = park.DisableGameComponents();
    for (auto _ : state) {
        park.Frame();
    }
    park.Report(state);
    state.counters["disabled"] = disabled;
}
BENCHMARK(BM_slice_frame_game_components_disabled)
    ->Arg(20)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

// The floor: the libraries alone on the same scene. The collision library on a
// copy of its colliders (poses taken up from our frame, which runs untimed), and
// the crowd library's own crowd with a copy of its walkers walking on its navmesh.
void BM_slice_frame_raw_bullet_detour(benchmark::State& state) {
    SlicePark park(static_cast<int>(state.range(0)));
    RawCollisionFloor collisions(park.GetEngine());
    engine::Navigation& navigation = park.GetNavigation();
    RawCrowdFloor crowd(*navigation.Crowd(), navigation.Settings().maxAgentRadius, &SlicePark::RandomPoint);
    for (auto _ : state) {
        state.PauseTiming();
        park.Frame();
        collisions.TakeUpPoses();
        crowd.Retarget();
        state.ResumeTiming();
        collisions.StepsOf(FrameSeconds);
        crowd.Update(FrameSeconds);
    }
    state.counters["colliders"] = static_cast<double>(collisions.Colliders());
    state.counters["agents"] = crowd.Agents();
}
BENCHMARK(BM_slice_frame_raw_bullet_detour)
    ->Arg(20)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

// <build>/bench/bench_Slice beside <build>/apps/nestwild/nestwild.
std::filesystem::path GameBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "apps" / "nestwild" /
           "nestwild";
}

// Runs the game headless with the given options once per iteration, timing the
// whole process; false when it could not run.
bool TimeHeadless(benchmark::State& state, const std::string& options, double& wallSeconds) {
    const std::filesystem::path game = GameBinary();
    if (!std::filesystem::exists(game)) {
        state.SkipWithError(("no game binary at " + game.string()).c_str());
        return false;
    }
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "nestwild-slice-bench.db";
    std::string command = "'";
    command += game.string();
    command += "' --headless " + options + " --seed 7 --save '" + save.string() + "' > /dev/null";
    for (auto _ : state) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(save.string() + suffix);
        }
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (status != 0) {
            state.SkipWithError("the headless run failed");
            return false;
        }
        wallSeconds += elapsed.count();
        state.SetIterationTime(elapsed.count());
    }
    return true;
}

// Runs the game headless for the benchmark's argument in simulated seconds and
// reports simulated seconds per wall second.
void RunHeadless(benchmark::State& state, const std::string& options) {
    const int simulatedSeconds = static_cast<int>(state.range(0));
    double wallSeconds = 0.0;
    if (!TimeHeadless(state, options + " --seconds " + std::to_string(simulatedSeconds), wallSeconds)) {
        return;
    }
    state.counters["sim_s_per_wall_s"] = simulatedSeconds * static_cast<double>(state.iterations()) / wallSeconds;
}

void BM_autoplay_speed(benchmark::State& state) {
    RunHeadless(state, "--autoplay");
}
BENCHMARK(BM_autoplay_speed)->Arg(120)->Arg(3600)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The same run without the player: the floor the autoplay's own cost sits on.
void BM_headless_plain_speed(benchmark::State& state) {
    RunHeadless(state, "");
}
BENCHMARK(BM_headless_plain_speed)->Arg(3600)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Start-up: from the process's start through the first frame of the game scene
// (the boot scene's curtain holds it back for the first 61 frames) and out again,
// libraries loaded, stores opened and the navmesh built included.
constexpr int FramesToFirstGameSceneFrame = 62;

void BM_startup_to_game_scene(benchmark::State& state) {
    double wallSeconds = 0.0;
    TimeHeadless(state, "--frames " + std::to_string(FramesToFirstGameSceneFrame), wallSeconds);
}
BENCHMARK(BM_startup_to_game_scene)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
