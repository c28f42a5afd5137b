// One frame of the park's food chain at scale: the delivery car always on the
// road (short stays, so a ride is under way most frames), and recyclers that
// never run dry: each pulls boxes from a shelf that keeps making them, flies one
// at a time into the machine, makes meat after half a second and loses the meat
// again at once to an eater, so every part of the chain works in every frame.
//
// The number of recyclers is the argument (4 as the park has them, 16, 64);
// beside it the collision library alone on the same colliders.
//
// Counters: in_flight (items registered and not yet arrived, averaged over the
// measured frames), items, recycling (recyclers at work, averaged), meat (made
// during the measured frames).

#include "RawCollisionFloor.h"
#include "boot/GameModule.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/ItemsFactory.h"
#include "park/ResourceRecycler.h"
#include "services/AllServices.h"
#include "services/AssetProvider.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/events/Subscription.h"
#include "engine/runtime/EngineRuntime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr const char* Arc = "[[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]]";

std::string Car() {
    std::string slots;
    std::string children;
    for (int s = 0; s < 6; ++s) {
        slots += (s > 0 ? ", " : "") + ("\"#carSlot" + std::to_string(s) + "/ItemSlot\"");
        children += (s > 0 ? ", " : "") +
                    (R"({"name": "Slot", "id": "carSlot)" + std::to_string(s) + R"(", "position": [0, 0, )" +
                     std::to_string(s * 0.5f) + R"(], "components": [{"type": "ItemSlot"}]})");
    }
    return R"({"name": "Stop", "id": "stop", "position": [0, 0, -20]},
        {"name": "Refill", "id": "refill", "position": [40, 0, -20]},
        {"name": "Car", "id": "car", "position": [0, 0, -20], "components": [
            {"type": "ManualResourceCreator"},
            {"type": "Car", "_stopPoint": "#stop/Transform", "_refillPoint": "#refill/Transform",
             "_stopPointStay": 0.5, "_refillPointStay": 0.5, "_rideDuration": 2, "_curve": "easeInOut",
             "_itemsCollection": "#cargo/ItemsCollection", "_creator": "#car/ManualResourceCreator"}],
         "children": [{"name": "Cargo", "id": "cargo", "components": [
            {"type": "ItemsCollection", "_size": 6},
            {"type": "ScaleCreateItemMover", "_itemsCollection": "#cargo/ItemsCollection", "_scaleDuration": 0.3},
            {"type": "FixPositionItemCollectionViewer", "_itemsCollection": "#cargo/ItemsCollection",
             "_itemMover": "#cargo/ScaleCreateItemMover", "_slots": [)" +
           slots + R"(]},
            {"type": "ItemGiver", "_itemsCollection": "#cargo/ItemsCollection"},
            {"type": "BoxCollider", "size": [1, 1, 3]}], "children": [)" +
           children + "]}]}";
}

// The mover and viewer that fly items into one slot of the collection `pile`.
std::string FlyingPile(const std::string& pile) {
    return R"({"type": "BallisticLerpItemMover", "_itemsCollection": "#)" + pile +
           R"(/ItemsCollection", "_moveDuration": 0.35, "_moveCurve": "linear", "_high": 1, "_hightCurve": )" + Arc +
           R"(}, {"type": "OnePointItemCollectionViewer", "_itemsCollection": "#)" + pile +
           R"(/ItemsCollection", "_itemMover": "#)" + pile + R"(/BallisticLerpItemMover", "_slot": "#)" + pile +
           R"(Slot/ItemSlot"})";
}

// A shelf that keeps making boxes beside a recycler whose intake pulls from it.
std::string Recycler(int index) {
    const std::string id = "r" + std::to_string(index);
    const std::string x = std::to_string(static_cast<float>(index) * 8.0f);
    return R"({"name": "Shelf", "id": ")" + id + R"(shelf", "position": [)" + x + R"(, 0, 2], "components": [
            {"type": "ItemsCollection", "_size": 8},
            {"type": "ScaleCreateItemMover", "_itemsCollection": "#)" +
           id + R"(shelf/ItemsCollection", "_scaleDuration": 0.2},
            {"type": "OnePointItemCollectionViewer", "_itemsCollection": "#)" +
           id + R"(shelf/ItemsCollection", "_itemMover": "#)" + id + R"(shelf/ScaleCreateItemMover", "_slot": "#)" +
           id +
           R"(shelfSlot/ItemSlot"},
            {"type": "ResourceCreator", "_type": "BOX", "_itemsCollection": "#)" +
           id + R"(shelf/ItemsCollection", "_createCoolDown": 0.1},
            {"type": "ItemGiver", "_itemsCollection": "#)" +
           id + R"(shelf/ItemsCollection"},
            {"type": "BoxCollider", "size": [1, 1, 1]}],
         "children": [{"name": "Slot", "id": ")" +
           id + R"(shelfSlot", "components": [{"type": "ItemSlot"}]}]},
        {"name": "Recycler", "id": ")" +
           id + R"(", "position": [)" + x + R"(, 0, 0], "components": [
            {"type": "TransformMover", "_moveDuration": 0.25, "_moveCurve": "linear", "_high": 0.5, "_hightCurve": )" +
           Arc + R"(},
            {"type": "ManualMoneyCreator"},
            {"type": "ResourceRecycler", "_originCollection": "#)" +
           id + R"(in/ItemsCollection", "_recycledCollection": "#)" + id + R"(out/ItemsCollection",
             "_creator": "#)" +
           id + R"(maker/ManualResourceCreator", "_mover": "#)" + id + R"(/TransformMover",
             "_moneyCollection": "#)" +
           id + R"(out/ItemsCollection", "_moneyCreator": "#)" + id + R"(/ManualMoneyCreator",
             "_recycleTime": 0.5}],
         "children": [
            {"name": "Maker", "id": ")" +
           id + R"(maker", "position": [0, 1.5, 0], "components": [{"type": "ManualResourceCreator"}]},
            {"name": "Intake", "id": ")" +
           id + R"(in", "position": [0, 0, 1], "components": [
                {"type": "Body"}, {"type": "ItemsCollection", "_size": 4},
                )" +
           FlyingPile(id + "in") + R"(,
                {"type": "ItemTaker", "_itemCollection": "#)" +
           id + R"(in/ItemsCollection", "_filter": "#filter/ItemFilter", "_takeItemCoolDown": 0.1, "_isTailAdd": true},
                {"type": "TakeItemArea", "_triggerObserver": "#)" +
           id + R"(inVolume/TriggerObserver", "_itemTaker": "#)" + id + R"(in/ItemTaker"}],
             "children": [
                {"name": "Slot", "id": ")" +
           id + R"(inSlot", "components": [{"type": "ItemSlot"}]},
                {"name": "Volume", "id": ")" +
           id + R"(inVolume", "components": [
                    {"type": "SphereCollider", "radius": 1.5, "isTrigger": true}, {"type": "TriggerObserver"}]}]},
            {"name": "Output", "id": ")" +
           id + R"(out", "position": [1.5, 0, 0], "components": [
                {"type": "ItemsCollection", "_size": 4},
                )" +
           FlyingPile(id + "out") + R"(,
                {"type": "ItemsDestroyer", "_itemsCollection": "#)" +
           id + R"(out/ItemsCollection"}],
             "children": [{"name": "Slot", "id": ")" +
           id + R"(outSlot", "components": [{"type": "ItemSlot"}]}]}]})";
}

std::string Park(int recyclers) {
    std::string objects = R"({"name": "Filter", "id": "filter", "components": [{"type": "ItemFilter"}]}, )" + Car();
    for (int index = 0; index < recyclers; ++index) {
        objects += ", " + Recycler(index);
    }
    return R"({"objects": [)" + objects + "]}";
}

// What the creators fetch on creation, as the game's start-up registers it.
void RegisterServices(engine::Engine& engine) {
    nestwild::boot::ResetGameStatics();
    nestwild::services::AllServices& services = nestwild::services::AllServices::Container();
    services.RegisterSingle<nestwild::services::IAssetProvider>(
        std::make_unique<nestwild::services::AssetProvider>(engine));
    services.RegisterSingle<nestwild::items::IItemsFactory>(
        std::make_unique<nestwild::items::ItemsFactory>(*services.Single<nestwild::services::IAssetProvider>()));
}

class FoodChainPark {
public:
    explicit FoodChainPark(int recyclers) : _runtime(_engine) {
        engine::Log::SetConsoleOutput(false);
        nestwild::boot::RegisterGameComponents(_runtime.Registry());
        RegisterServices(_engine);
        if (auto settings = _runtime.LoadProjectSettings(); !settings) {
            throw std::runtime_error(settings.Error().Text());
        }
        if (auto built = _runtime.Scenes().AddToActiveScene(_engine, "bench food chain", Park(recyclers)); !built) {
            throw std::runtime_error(built.Error().Text());
        }
        _collections = engine::FindAll<nestwild::items::ItemsCollection>(_engine);
        _recyclers = engine::FindAll<nestwild::park::ResourceRecycler>(_engine);
        for (nestwild::park::ResourceRecycler* recycler : _recyclers) {
            _meatWatch.push_back(recycler->RecycledCollection()->ItemRegisteredEvent.Subscribe(
                [this](nestwild::items::Item&) { ++meatMade; }));
        }
        // Three seconds to reach the steady flow: shelves full, every recycler at work.
        for (int frame = 0; frame < 180; ++frame) {
            Frame();
        }
        meatMade = 0;
    }

    void Frame() { _engine.Frame(FrameSeconds); }
    engine::Engine& GetEngine() { return _engine; }

    int InFlight() const {
        int flying = 0;
        for (const nestwild::items::ItemsCollection* collection : _collections) {
            flying += collection->Owner().ActiveInTree() ? collection->RegisteredCount() : 0;
        }
        return flying;
    }
    int Items() { return static_cast<int>(engine::FindAll<nestwild::items::Item>(_engine).size()); }
    int Recycling() const {
        int working = 0;
        for (const nestwild::park::ResourceRecycler* recycler : _recyclers) {
            working += recycler->IsActive() ? 1 : 0;
        }
        return working;
    }

    int meatMade = 0;

private:
    engine::Engine _engine;
    engine::EngineRuntime _runtime;
    std::vector<nestwild::items::ItemsCollection*> _collections;
    std::vector<nestwild::park::ResourceRecycler*> _recyclers;
    std::vector<engine::Subscription> _meatWatch;
};

void RunFrames(benchmark::State& state, FoodChainPark& park) {
    park.meatMade = 0;
    double flying = 0.0;
    double working = 0.0;
    for (auto _ : state) {
        park.Frame();
        flying += park.InFlight();
        working += park.Recycling();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["in_flight"] = flying / frames;
    state.counters["recycling"] = working / frames;
    state.counters["items"] = park.Items();
    state.counters["meat"] = park.meatMade;
}

void BM_frame_food_chain(benchmark::State& state) {
    FoodChainPark park(static_cast<int>(state.range(0)));
    RunFrames(state, park);
}
BENCHMARK(BM_frame_food_chain)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// The floor: the collision library alone on a copy of the same colliders, taking
// up the poses our frame (run untimed) left, stepping as often as our frame did.
void BM_frame_food_chain_raw_bullet(benchmark::State& state) {
    FoodChainPark park(static_cast<int>(state.range(0)));
    RawCollisionFloor floor(park.GetEngine());
    for (auto _ : state) {
        state.PauseTiming();
        park.Frame();
        floor.TakeUpPoses();
        state.ResumeTiming();
        floor.StepsOf(FrameSeconds);
    }
    state.counters["colliders"] = static_cast<double>(floor.Colliders());
}
BENCHMARK(BM_frame_food_chain_raw_bullet)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

} // namespace
