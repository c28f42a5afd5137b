/*
 * Builds a paddock scene from a few settings and records what happens in it, for tests to compare
 * by order or by time. LoadPaddock writes the JSON, loads it, looks up the objects by their
 * position in the list, subscribes the recorders and runs one frame before emptying the log. A
 * test then moves the hero in or out and reads the log through What and When. The object pointers
 * are null until LoadPaddock has run and are replaced each time it runs.
 */
#pragma once

#include "machines/Machine.h"
#include "park/DinoLevel.h"
#include "park/EggStorage.h"
#include "park/Paddock.h"
#include "park/PaddockSaver.h"
#include "park/ParkScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/events/Subscription.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace park::testing {

// Stands outside PaddockScene because the default values of a nested struct could not yet be used
// in LoadPaddock's default argument, which is part of the same class.
struct PaddockSetup {
    float flight = 0.2f;
    int eggs = 2;
    // Places authored open.
    int open = 2;
    // Indexed by the capacity level; the last tier exceeds the three places on purpose of testing
    // the limit, so level 3 asks for five.
    std::string tiers = R"([{"capacity": 0}, {"capacity": 1}, {"capacity": 2}, {"capacity": 5}])";
};

// A pink paddock of three places with its saver and three dinosaurs, and a hero
// with pink eggs waiting outside it. What happens is recorded with its time:
// "egg N" when the hero's count drops to N, "hatch PlaceK" when a place is built.
class PaddockScene : public ParkScene {
protected:
    using Setup = PaddockSetup;

    void LoadPaddock(const Setup& setup = Setup()) {
        std::string places;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Place" + std::to_string(i);
            // The first setup.open places get the flag: with the default of 2, Place0 and Place1
            // are open and Place2 is closed. Each entry ends in a comma, which is valid JSON
            // because the hero always follows.
            places += MachineEntry(name, i < setup.open ? R"(, "_defaultOpen": true)" : "") + ", ";
            places += DinoPlaceEntry("dino" + std::to_string(i)) + ", ";
        }
        const auto roots = Load(R"({"objects": [
            {"name": "Unlocked", "components": [{"type": "UnlockedEggTypes"}]},
            {"name": "PinkPaddock", "id": "paddock", "components": [
                {"type": "BoxCollider", "isTrigger": true, "size": [6, 2, 6], "center": [0, 1, 0]},
                {"type": "TransformMover", "_moveDuration": )" +
                                std::to_string(setup.flight) + R"(, "_moveCurve": "linear"},
                {"type": "ManualEggCreator"},
                {"type": "Paddock", "_type": "PINK", "_mover": "#paddock/TransformMover",
                 "_eggCreator": "#paddock/ManualEggCreator",
                 "_dinoPlaces": ["#Place0/Machine", "#Place1/Machine", "#Place2/Machine"]}]},
            {"name": "PinkPaddockSaver", "id": "saver", "components": [
                {"type": "SaveableVariable", "_valueName": "PinkPaddockCapacity", "_maxValue": 10},
                {"type": "UpgradeTiers", "_upgradeTiers": )" +
                                setup.tiers + R"(},
                {"type": "PaddockSaver", "_capacityVariable": "#saver/SaveableVariable",
                 "_upgradeTiers": "#saver/UpgradeTiers",
                 "_machines": ["#Place0/Machine", "#Place1/Machine", "#Place2/Machine"],
                 "_placesLevels": ["#dino0/DinoLevel", "#dino1/DinoLevel", "#dino2/DinoLevel"]}]},
            )" + places + R"(
            {"name": "Hero", "position": [20, 0, 0], "components": [
                {"type": "Body"}, {"type": "SphereCollider", "radius": 0.5},
                {"type": "EggStorage", "_eggs": [{"type": "PINK", "count": )" +
                                std::to_string(setup.eggs) + R"(}]}]}]})");
        // The lookups below depend on the order in the JSON: unlocked kinds at 0, paddock at 1,
        // saver at 2, then the places and dinosaurs, and the hero last.
        paddockObject = roots.at(1);
        paddock = paddockObject->Get<nestwild::park::Paddock>();
        saver = roots.at(2)->Get<nestwild::park::PaddockSaver>();
        hero = roots.back();
        storage = hero->Get<nestwild::park::EggStorage>();
        for (int i = 0; i < 3; ++i) {
            // Places and dinosaurs alternate from index 3 on, so place 2 is at 3 + 2 × 2 = 7 and
            // its dinosaur at 8.
            placeMachines[i] = roots.at(3 + 2 * i)->Get<nestwild::machines::Machine>();
            levels[i] = roots.at(4 + 2 * i)->Get<nestwild::park::DinoLevel>();
        }
        // Needs storage and placeMachines, so it has to follow the lookups.
        Record();
        RunFrames(1);
        // What the start replays (the storage's count, built places) is not news.
        events.clear();
    }

    void Record() {
        // Drops the handlers of an earlier load, so that a second LoadPaddock does not leave two
        // sets writing to the same log.
        recorders.clear();
        recorders.push_back(storage->EggsCountChangedEvent.Subscribe(
            [this](const std::vector<nestwild::park::EggStorage::EggCount>& eggs) {
                // Reads the first entry without checking for an empty list. The scene authors pink
                // as the hero's one kind, so the first count is the pink one.
                Note("egg " + std::to_string(eggs.front().count));
            }));
        for (nestwild::machines::Machine* place : placeMachines) {
            recorders.push_back(place->CreateMachineEvent.Subscribe(
                [this](nestwild::machines::Machine& machine) { Note("hatch " + machine.Owner().Name()); }));
        }
    }

    void Note(const std::string& what) { events.push_back({GetEngine().Time().SinceStart(), what}); }

    // Leaves out the times, so a test can compare the order of events as plain text.
    std::vector<std::string> What() const {
        std::vector<std::string> what;
        for (const auto& event : events) {
            what.push_back(event.what);
        }
        return what;
    }
    // Gives the time of the first match; a later event with the same text is not seen.
    double When(const std::string& what) const {
        for (const auto& event : events) {
            if (event.what == what) {
                return event.time;
            }
        }
        // Marks the test as failed but does not stop it, so a value must still be returned; -1
        // cannot be mistaken for a recorded time.
        ADD_FAILURE() << "never: " << what;
        return -1.0;
    }

    // Puts the hero at the middle of the paddock's trigger in one jump. Outside, at x = 20 with a
    // radius of 0.5, the hero is far beyond the 6-wide box.
    void StepIn() { hero->GetTransform().SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f)); }
    void StepOut() { hero->GetTransform().SetPosition(engine::Vector3(20.0f, 0.0f, 0.0f)); }

    // The index must be 0 to 2; it is not checked.
    nestwild::machines::Machine& Place(int index) { return *placeMachines[static_cast<std::size_t>(index)]; }

    struct Event {
        double time;
        std::string what;
    };

    engine::SceneObject* paddockObject = nullptr;
    nestwild::park::Paddock* paddock = nullptr;
    nestwild::park::PaddockSaver* saver = nullptr;
    engine::SceneObject* hero = nullptr;
    nestwild::park::EggStorage* storage = nullptr;
    nestwild::machines::Machine* placeMachines[3] = {};
    nestwild::park::DinoLevel* levels[3] = {};
    std::vector<Event> events;
    // Declared after events, so these are destroyed first, while the log their handlers write to
    // still exists.
    std::vector<engine::Subscription> recorders;
};

} // namespace park::testing
