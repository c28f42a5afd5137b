// One frame of a park where items keep changing hands: pairs of stacks stand
// face to face, each stack with a take area that pulls from the other one; at 25
// pairs, 50 take areas move 500 items among 50 collections and about 100 items are
// in flight at any moment (a ballistic flight of 0.55 s against a take every
// 0.25 s plus a frame), while the stack viewers re-settle on every change.
//
// Beside it the same scene with the take areas disabled: the engine's frame over
// the same objects, colliders and trigger volumes with nothing changing hands,
// so the difference is what taking, flying and stacking cost.
//
// The number of pairs is the argument (25, 100, 400), to see how a frame grows
// with the park; beside both, the collision library alone on the same colliders.
//
// Counters: in_flight (items registered and not yet arrived, averaged over the
// measured frames), items and collections (what the park holds).

#include "RawCollisionFloor.h"
#include "boot/GameModule.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/TakeItemArea.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/runtime/EngineRuntime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int ItemsPerStack = 10;
constexpr int StackSize = 12;

// One stack: its collection, giver, taker, take area on a child volume, a
// ballistic mover and a stack viewer with a slot per place.
std::string Stack(const std::string& id, float x, bool carrier) {
    std::string slots;
    std::string children;
    for (int s = 0; s < StackSize; ++s) {
        const std::string slotId = id + "s" + std::to_string(s);
        slots += (s > 0 ? ", " : "") + ("\"#" + slotId + "/ItemSlot\"");
        children += R"(, {"name": "Slot", "id": ")" + slotId + R"(", "components": [{"type": "ItemSlot"}]})";
    }
    return R"({"name": "Stack", "id": ")" + id + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0],
        "components": [)" +
           (carrier ? R"({"type": "Body"}, )" : "") +
           R"({"type": "SphereCollider", "radius": 0.5},
            {"type": "ItemsCollection", "_size": )" +
           std::to_string(StackSize) + R"(},
            {"type": "ItemGiver", "_itemsCollection": "#)" +
           id + R"(/ItemsCollection"},
            {"type": "ItemTaker", "_itemCollection": "#)" +
           id + R"(/ItemsCollection", "_filter": "#filter/ItemFilter",
             "_takeItemCoolDown": 0.25, "_isTailAdd": true},
            {"type": "TakeItemArea", "_triggerObserver": "#)" +
           id + R"(v/TriggerObserver", "_itemTaker": "#)" + id +
           R"(/ItemTaker"},
            {"type": "BallisticLerpItemMover", "_itemsCollection": "#)" +
           id + R"(/ItemsCollection",
             "_moveDuration": 0.55, "_moveCurve": "linear", "_high": 2,
             "_hightCurve": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]]},
            {"type": "StackItemCollectionViewer", "_itemsCollection": "#)" +
           id + R"(/ItemsCollection",
             "_itemMover": "#)" +
           id + R"(/BallisticLerpItemMover", "_refreshPositionsDuration": 0.25,
             "_slots": [)" +
           slots + R"(]}],
        "children": [{"name": "Volume", "id": ")" +
           id + R"(v", "components": [
            {"type": "SphereCollider", "radius": 1.5, "isTrigger": true}, {"type": "TriggerObserver"}]})" +
           children + "]}";
}

std::string Park(int pairs) {
    std::string objects = R"({"name": "Filter", "id": "filter", "components": [{"type": "ItemFilter"}]})";
    for (int pair = 0; pair < pairs; ++pair) {
        const float x = static_cast<float>(pair) * 10.0f;
        objects += ", " + Stack("p" + std::to_string(pair), x, false);
        objects += ", " + Stack("c" + std::to_string(pair), x + 1.5f, true);
    }
    return R"({"objects": [)" + objects + "]}";
}

// The park built, stocked with boxes that are already in place, and started.
class ItemsPark {
public:
    explicit ItemsPark(int pairs) : _runtime(_engine) {
        engine::Log::SetConsoleOutput(false);
        nestwild::boot::RegisterGameComponents(_runtime.Registry());
        if (auto settings = _runtime.LoadProjectSettings(); !settings) {
            throw std::runtime_error(settings.Error().Text());
        }
        if (auto built = _runtime.Scenes().AddToActiveScene(_engine, "bench park", Park(pairs)); !built) {
            throw std::runtime_error(built.Error().Text());
        }
        for (nestwild::items::ItemsCollection* collection :
             engine::FindAll<nestwild::items::ItemsCollection>(_engine)) {
            _collections.push_back(collection);
            for (int i = 0; i < ItemsPerStack; ++i) {
                engine::SceneObject* box = engine::Instantiate(_engine, engine::TemplateRef{"Items/BoxItem"});
                nestwild::items::Item& item = *box->Get<nestwild::items::Item>();
                collection->TryRegisterItem(item, true);
                collection->TryAddItem(item);
            }
        }
        _engine.Frame(FrameSeconds); // everything starts; viewers seat the stocked boxes
    }

    void DisableTakeAreas() {
        for (nestwild::items::TakeItemArea* area : engine::FindAll<nestwild::items::TakeItemArea>(_engine)) {
            area->SetEnabled(false);
        }
    }

    void Frame() { _engine.Frame(FrameSeconds); }

    int InFlight() const {
        int flying = 0;
        for (const nestwild::items::ItemsCollection* collection : _collections) {
            flying += collection->RegisteredCount();
        }
        return flying;
    }

    int Items() const {
        int items = 0;
        for (const nestwild::items::ItemsCollection* collection : _collections) {
            items += collection->Count();
        }
        return items;
    }

    std::size_t Collections() const { return _collections.size(); }

    engine::Engine& GetEngine() { return _engine; }

private:
    engine::Engine _engine;
    engine::EngineRuntime _runtime;
    std::vector<nestwild::items::ItemsCollection*> _collections;
};

void Report(benchmark::State& state, const ItemsPark& park, double flyingSum) {
    state.counters["in_flight"] = flyingSum / static_cast<double>(state.iterations());
    state.counters["items"] = park.Items();
    state.counters["collections"] = static_cast<double>(park.Collections());
}

// Three seconds to reach the steady flow of items.
void Settle(ItemsPark& park) {
    for (int frame = 0; frame < 180; ++frame) {
        park.Frame();
    }
}

void BM_frame_take_areas(benchmark::State& state) {
    ItemsPark park(static_cast<int>(state.range(0)));
    Settle(park);
    double flyingSum = 0.0;
    for (auto _ : state) {
        park.Frame();
        flyingSum += park.InFlight();
    }
    Report(state, park, flyingSum);
}
BENCHMARK(BM_frame_take_areas)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_frame_take_areas_disabled(benchmark::State& state) {
    ItemsPark park(static_cast<int>(state.range(0)));
    park.DisableTakeAreas();
    Settle(park);
    double flyingSum = 0.0;
    for (auto _ : state) {
        park.Frame();
        flyingSum += park.InFlight();
    }
    Report(state, park, flyingSum);
}
BENCHMARK(BM_frame_take_areas_disabled)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// The floor: the collision library alone on a copy of the same colliders, taking
// up the poses that our frame (run untimed) left, and stepping as often as our
// frame did (five frames in six hold a physics step).
void BM_frame_take_areas_raw_bullet(benchmark::State& state) {
    ItemsPark park(static_cast<int>(state.range(0)));
    Settle(park);
    RawCollisionFloor floor(park.GetEngine());
    double flyingSum = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        park.Frame();
        floor.TakeUpPoses();
        state.ResumeTiming();
        floor.StepsOf(FrameSeconds);
        flyingSum += park.InFlight();
    }
    Report(state, park, flyingSum);
    state.counters["colliders"] = static_cast<double>(floor.Colliders());
    state.counters["touching"] = floor.Touching();
}
BENCHMARK(BM_frame_take_areas_raw_bullet)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
