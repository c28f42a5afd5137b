// One frame of the park's food chain at scale: the delivery car always on the
// road (short stays, so a ride is under way most frames), and recyclers that
// never run dry: each pulls boxes from a shelf that keeps making them, flies one
// at a time into the machine, makes meat after half a second and loses the meat
// again at once to an eater, so every part of the chain works in every frame.
//
// BM_frame_food_chain: the car and N recyclers (4 as the park has them, 16, 64).
// BM_frame_park: the whole park at its full size: the car, 4 recyclers, three
// paddocks of four built places whose twelve dinosaurs eat a meat every half
// second (each feeding saved by the paddock's saver, on a store in a real file),
// and hand-off lanes (two stacks passing boxes to each other, standing in for the
// carriers) that bring the park to 400 items with about 100 in the air.
// Beside each, the collision library alone on the same colliders.
//
// Counters: in_flight (items registered and not yet arrived, averaged over the
// measured frames), items, recycling (recyclers at work, averaged), meat (made
// during the measured frames), feedings (dinosaur feedings during them).

#include "BenchFolder.h"
#include "RawCollisionFloor.h"
#include "boot/GameModule.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/ItemsFactory.h"
#include "items/ManualResourceCreator.h"
#include "items/ResourceType.h"
#include "park/DinoLevel.h"
#include "park/DinoPlace.h"
#include "park/ResourceRecycler.h"
#include "services/AllServices.h"
#include "services/AssetProvider.h"
#include "services/SaveLoadService.h"

#include "engine/base/Log.h"
#include "engine/base/SqlitePreferencesStore.h"
#include "engine/core/App.h"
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

// A shelf at `id` that keeps making items of `type` for takers around it.
std::string Shelf(const std::string& name, const std::string& id, const std::string& position, const std::string& type,
                  int size, float createCoolDown) {
    const std::string collection = R"("#)" + id + R"(/ItemsCollection")";
    return R"({"name": ")" + name + R"(", "id": ")" + id + R"(", "position": )" + position + R"(, "components": [
            {"type": "ItemsCollection", "_size": )" +
           std::to_string(size) + R"(},
            {"type": "ScaleCreateItemMover", "_itemsCollection": )" +
           collection + R"(, "_scaleDuration": 0.2},
            {"type": "OnePointItemCollectionViewer", "_itemsCollection": )" +
           collection + R"(, "_itemMover": "#)" + id + R"(/ScaleCreateItemMover", "_slot": "#)" + id +
           R"(Slot/ItemSlot"},
            {"type": "ResourceCreator", "_type": ")" +
           type + R"(", "_itemsCollection": )" + collection + R"(, "_createCoolDown": )" +
           std::to_string(createCoolDown) + R"(},
            {"type": "ItemGiver", "_itemsCollection": )" +
           collection + R"(},
            {"type": "BoxCollider", "size": [1, 1, 1]}],
         "children": [{"name": "Slot", "id": ")" +
           id + R"(Slot", "components": [{"type": "ItemSlot"}]}]})";
}

// A shelf that keeps making boxes beside a recycler whose intake pulls from it.
std::string Recycler(int index) {
    const std::string id = "r" + std::to_string(index);
    const std::string x = std::to_string(static_cast<float>(index) * 8.0f);
    return Shelf("Shelf", id + "shelf", "[" + x + ", 0, 2]", "BOX", 8, 0.1f) + R"(,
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

// A pile at `id` that takes from the givers inside a sphere around it and flies
// what it takes into one slot. `fields` are further components, with a leading comma.
std::string TakingPile(const std::string& id, const std::string& position, int size, float takeCoolDown,
                       const std::string& fields) {
    return R"({"name": "Pile", "id": ")" + id + R"(", "position": )" + position + R"(, "components": [
            {"type": "Body"}, {"type": "ItemsCollection", "_size": )" +
           std::to_string(size) + "}, " + FlyingPile(id) + R"(,
            {"type": "ItemTaker", "_itemCollection": "#)" +
           id + R"(/ItemsCollection", "_filter": "#filter/ItemFilter", "_takeItemCoolDown": )" +
           std::to_string(takeCoolDown) + R"(, "_isTailAdd": true},
            {"type": "TakeItemArea", "_triggerObserver": "#)" +
           id + R"(Volume/TriggerObserver", "_itemTaker": "#)" + id + R"(/ItemTaker"})" + fields + R"(],
         "children": [
            {"name": "Slot", "id": ")" +
           id + R"(Slot", "components": [{"type": "ItemSlot"}]},
            {"name": "Volume", "id": ")" +
           id + R"(Volume", "components": [
                {"type": "SphereCollider", "radius": 1.5, "isTrigger": true}, {"type": "TriggerObserver"}]})";
}

// A built dinosaur place: the machine, and on the first child
// of its second child the dinosaur, eating from a meat shelf beside it.
std::string DinoPlace(const std::string& id, float x, float z) {
    const std::string at = "[" + std::to_string(x) + ", 0, " + std::to_string(z) + "]";
    const std::string shelfAt = "[" + std::to_string(x) + ", 0, " + std::to_string(z + 1.0f) + "]";
    const std::string dino =
        TakingPile(id + "dino", "[0, 0, 0]", 4, 0.1f,
                   R"(,
            {"type": "ResourceTypeProperty", "_type": "MEAT"},
            {"type": "ItemsDestroyer", "_itemsCollection": "#)" +
                       id + R"(dino/ItemsCollection"},
            {"type": "EggReservoir"},
            {"type": "DinoLevel", "_eggReservoir": "#)" +
                       id + R"(dino/EggReservoir", "_levelProgress": "#)" + id +
                       R"(progress/Slider"},
            {"type": "DinoPlace", "_collection": "#)" +
                       id + R"(dino/ItemsCollection", "_level": "#)" + id + R"(dino/DinoLevel", "_levelShapes": ["#)" +
                       id + R"(baby", "#)" + id + R"(young", "#)" + id + R"(grown"]})");
    // The dinosaur's own children go after the pile's slot and volume.
    const std::string models = R"(,
                {"name": "Baby", "id": ")" +
                               id + R"(baby"}, {"name": "Young", "id": ")" + id +
                               R"(young", "active": false}, {"name": "Grown", "id": ")" + id +
                               R"(grown", "active": false},
                {"name": "Progress", "id": ")" +
                               id + R"(progress", "components": [{"type": "Slider"}]}]})";
    return R"({"name": ")" + id + R"(", "id": ")" + id + R"(", "position": )" + at + R"(, "components": [
            {"type": "Machine", "_defaultOpen": true, "_defaultCreated": true, "_openForm": "#)" +
           id + R"(open/SceneObjectAnimatedActivator", "_createForm": "#)" + id +
           R"(built/SceneObjectAnimatedActivator"}],
         "children": [
            {"name": "OpenForm", "id": ")" +
           id + R"(open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "#)" + id +
           R"(openBody"}], "children": [{"name": "Body", "id": ")" + id + R"(openBody"}]},
            {"name": "BuiltForm", "id": ")" +
           id + R"(built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "#)" + id +
           R"(dino"}], "children": [)" + dino + models + R"(]}]},
        )" +
           Shelf("MeatShelf", id + "shelf", shelfAt, "MEAT", 4, 0.5f);
}

constexpr int PlacesPerPaddock = 4;

// A paddock of four built places, its saver writing their levels at every feeding.
std::string Paddock(int index) {
    const std::string id = "p" + std::to_string(index);
    const float z = 12.0f + static_cast<float>(index) * 10.0f;
    std::string places;
    std::string machines;
    std::string levels;
    for (int place = 0; place < PlacesPerPaddock; ++place) {
        const std::string placeId = id + "place" + std::to_string(place);
        places += ", " + DinoPlace(placeId, static_cast<float>(place) * 4.0f, z);
        machines += (place > 0 ? ", " : "") + ("\"#" + placeId + "/Machine\"");
        levels += (place > 0 ? ", " : "") + ("\"#" + placeId + "dino/DinoLevel\"");
    }
    return R"({"name": "BenchPaddock)" + std::to_string(index) + R"(", "id": ")" + id + R"(", "position": [6, 0, )" +
           std::to_string(z) + R"(], "components": [
            {"type": "BoxCollider", "isTrigger": true, "size": [16, 2, 4], "center": [0, 1, 0]},
            {"type": "TransformMover", "_moveDuration": 0.6, "_moveCurve": "linear"},
            {"type": "ManualEggCreator"},
            {"type": "Paddock", "_type": "PINK", "_mover": "#)" +
           id + R"(/TransformMover", "_eggCreator": "#)" + id + R"(/ManualEggCreator", "_dinoPlaces": [)" + machines +
           R"(]}]},
        {"name": "BenchPaddockSaver)" +
           std::to_string(index) + R"(", "components": [{"type": "PaddockSaver", "_machines": [)" + machines +
           R"(], "_placesLevels": [)" + levels + "]}]}" + places;
}

// Room for every box of a lane on either side, so neither stack is ever full;
// 13 lanes of 26 boxes bring the park to 400 items.
constexpr int LaneSize = 48;
constexpr int LaneBoxes = 26;
constexpr int ParkLanes = 13;

// Two stacks side by side, each taking from the other: boxes go back and forth
// for ever, none made and none lost.
std::string Lane(int index) {
    const std::string id = "lane" + std::to_string(index);
    const std::string x = std::to_string(-10.0f - static_cast<float>(index % 4) * 4.0f);
    const float z = static_cast<float>(index / 4) * 4.0f;
    const std::string giverOf = R"(, {"type": "ItemGiver", "_itemsCollection": "#)";
    return TakingPile(id + "a", "[" + x + ", 0, " + std::to_string(z) + "]", LaneSize, 0.1f,
                      giverOf + id + R"(a/ItemsCollection"}, {"type": "BoxCollider", "size": [1, 1, 1]},
                      {"type": "ManualResourceCreator"})") +
           "]}, " +
           TakingPile(id + "b", "[" + x + ", 0, " + std::to_string(z + 1.2f) + "]", LaneSize, 0.1f,
                      giverOf + id + R"(b/ItemsCollection"}, {"type": "BoxCollider", "size": [1, 1, 1]})") +
           "]}";
}

struct Layout {
    int recyclers = 4;
    int paddocks = 0;
    int lanes = 0;
};

std::string Park(const Layout& layout) {
    std::string objects = R"({"name": "Filter", "id": "filter", "components": [{"type": "ItemFilter"}]}, )" + Car();
    for (int index = 0; index < layout.recyclers; ++index) {
        objects += ", " + Recycler(index);
    }
    for (int index = 0; index < layout.paddocks; ++index) {
        objects += ", " + Paddock(index);
    }
    for (int index = 0; index < layout.lanes; ++index) {
        objects += ", " + Lane(index);
    }
    return R"({"objects": [)" + objects + "]}";
}

// What the creators, the places and the savers fetch on creation, as the game's
// start-up registers it; saves go to a store in a real file, as on the phone.
void RegisterServices(engine::Engine& engine) {
    nestwild::services::AllServices& services = nestwild::services::AllServices::Of(engine);
    services.RegisterSingle<nestwild::services::IAssetProvider>(
        std::make_unique<nestwild::services::AssetProvider>(engine));
    services.RegisterSingle<nestwild::services::ISaveLoadService>(
        std::make_unique<nestwild::services::SaveLoadService>());
    services.RegisterSingle<nestwild::items::IItemsFactory>(
        std::make_unique<nestwild::items::ItemsFactory>(*services.Single<nestwild::services::IAssetProvider>()));
}

// The store outlives the engine: quitting saves the paddocks once more.
class StoreOnDisk {
public:
    StoreOnDisk() : _folder("food-chain"), _store(engine::SqlitePreferencesStore::Open(_folder.File())) {
        if (dynamic_cast<engine::SqlitePreferencesStore*>(_store.get()) == nullptr) {
            throw std::runtime_error("the store fell back to memory");
        }
        engine::App::SetPreferences(_store.get());
    }
    ~StoreOnDisk() { engine::App::SetPreferences(nullptr); }
    StoreOnDisk(const StoreOnDisk&) = delete;
    StoreOnDisk& operator=(const StoreOnDisk&) = delete;

private:
    BenchFolder _folder;
    std::unique_ptr<engine::PreferencesStore> _store;
};

class FoodChainPark {
public:
    explicit FoodChainPark(const Layout& layout) : _runtime(_engine) {
        engine::Log::SetConsoleOutput(false);
        nestwild::boot::RegisterGameComponents(_runtime.Registry());
        RegisterServices(_engine);
        if (auto settings = _runtime.LoadProjectSettings(); !settings) {
            throw std::runtime_error(settings.Error().Text());
        }
        if (auto built = _runtime.Scenes().AddToActiveScene(_engine, "bench food chain", Park(layout)); !built) {
            throw std::runtime_error(built.Error().Text());
        }
        Frame();
        LoadLanes();
        // Three seconds to reach the steady flow: shelves full, every recycler at
        // work, the built places shown and their dinosaurs eating.
        for (int frame = 0; frame < 180; ++frame) {
            Frame();
        }
        _collections = engine::FindAll<nestwild::items::ItemsCollection>(_engine);
        _recyclers = engine::FindAll<nestwild::park::ResourceRecycler>(_engine);
        for (nestwild::park::ResourceRecycler* recycler : _recyclers) {
            _watch.push_back(recycler->RecycledCollection()->ItemRegisteredEvent.Subscribe(
                [this](nestwild::items::Item&) { ++meatMade; }));
        }
        for (nestwild::park::DinoLevel* level : engine::FindAll<nestwild::park::DinoLevel>(_engine)) {
            _watch.push_back(level->FeedAction.Subscribe([this] { ++feedings; }));
        }
        dinosaurs = static_cast<int>(engine::FindAll<nestwild::park::DinoPlace>(_engine).size());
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
    int feedings = 0;
    int dinosaurs = 0;

private:
    // The first stack of every lane starts with its boxes; from then on the two
    // trade them.
    void LoadLanes() {
        for (nestwild::items::ManualResourceCreator* creator :
             engine::FindAll<nestwild::items::ManualResourceCreator>(_engine)) {
            auto* lane = creator->Owner().Get<nestwild::items::ItemsCollection>();
            if (lane == nullptr || lane->Size() != LaneSize) {
                continue;
            }
            lane->SetSize(LaneBoxes);
            creator->SpawnAllItems(*lane, nestwild::items::ResourceType::BOX, false);
            lane->SetSize(LaneSize);
        }
    }

    engine::Engine _engine;
    engine::EngineRuntime _runtime;
    std::vector<nestwild::items::ItemsCollection*> _collections;
    std::vector<nestwild::park::ResourceRecycler*> _recyclers;
    std::vector<engine::Subscription> _watch;
};

void RunFrames(benchmark::State& state, FoodChainPark& park) {
    park.meatMade = 0;
    park.feedings = 0;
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
    if (park.dinosaurs > 0) {
        state.counters["dinosaurs"] = park.dinosaurs;
        state.counters["feedings"] = park.feedings;
    }
}

// The floor: the collision library alone on a copy of the same colliders, taking
// up the poses our frame (run untimed) left, stepping as often as our frame did.
void RunRawFloor(benchmark::State& state, FoodChainPark& park) {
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

Layout Recyclers(benchmark::State& state) {
    return Layout{static_cast<int>(state.range(0)), 0, 0};
}

// The park at full size: lanes enough for 400 items, about 100 of them flying.
constexpr Layout FullPark{4, 3, ParkLanes};

void BM_frame_food_chain(benchmark::State& state) {
    StoreOnDisk store;
    FoodChainPark park(Recyclers(state));
    RunFrames(state, park);
}
BENCHMARK(BM_frame_food_chain)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_frame_food_chain_raw_bullet(benchmark::State& state) {
    StoreOnDisk store;
    FoodChainPark park(Recyclers(state));
    RunRawFloor(state, park);
}
BENCHMARK(BM_frame_food_chain_raw_bullet)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_frame_park(benchmark::State& state) {
    StoreOnDisk store;
    FoodChainPark park(FullPark);
    RunFrames(state, park);
}
BENCHMARK(BM_frame_park)->Unit(benchmark::kMicrosecond);

void BM_frame_park_raw_bullet(benchmark::State& state) {
    StoreOnDisk store;
    FoodChainPark park(FullPark);
    RunRawFloor(state, park);
}
BENCHMARK(BM_frame_park_raw_bullet)->Unit(benchmark::kMicrosecond);

} // namespace
