#pragma once

#include "machines/Machine.h"
#include "services/AllServices.h"
#include "services/GameVariables.h"
#include "services/SaveLoadService.h"
#include "support/GameFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Subscription.h"
#include "engine/navigation/Navigation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace chain::testing {

using nestwild::machines::Machine;

// Machines and what follows them, built from scene text as the park authors
// them. The preferences facade and the game variables are registered as
// start-up registers them, again after every Restart, on the same store.
class ChainScene : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        OnEngineStarted([](engine::Engine& engine) {
            nestwild::services::AllServices& services = nestwild::services::AllServices::Of(engine);
            services.RegisterSingle<nestwild::services::ISaveLoadService>(
                std::make_unique<nestwild::services::SaveLoadService>());
            services.RegisterSingle<nestwild::services::IGameVariables>(
                std::make_unique<nestwild::services::GameVariables>(
                    *services.Single<nestwild::services::ISaveLoadService>()));
        });
    }

    void TearDown() override {
        subscriptions.clear();
        GameFixture::TearDown();
    }

    // A form of a machine: an animated activator over an empty body.
    static std::string FormObject(const std::string& id) {
        return R"({"name": ")" + id + R"(", "id": ")" + id + R"(", "components": [
            {"type": "SceneObjectAnimatedActivator", "_body": "#)" +
               id + R"(Body"}], "children": [{"name": "Body", "id": ")" + id + R"(Body"}]})";
    }

    // A machine object with its two forms; `fields` are more fields of its
    // Machine entry (`"_defaultOpen": true`). The object's id is its name.
    static std::string MachineObject(const std::string& name, const std::string& fields = "") {
        return R"({"name": ")" + name + R"(", "id": ")" + name + R"(", "components": [{"type": "Machine",
            "_openForm": "#)" +
               name + R"(Open/SceneObjectAnimatedActivator", "_createForm": "#)" + name +
               R"(Built/SceneObjectAnimatedActivator")" + (fields.empty() ? "" : ", " + fields) +
               R"(}], "children": [)" + FormObject(name + "Open") + ", " + FormObject(name + "Built") + "]}";
    }

    // The hero as trigger zones know it: a body with a collider and a Player,
    // standing on a small navigation mesh at `x`.
    static std::string HeroObjects(float x) {
        return R"({"name": "Ground", "components": [{"type": "NavGround", "size": [60, 0.1, 60]}]},
            {"name": "Hero", "id": "hero", "position": [)" +
               std::to_string(x) + R"(, 0, 0], "components": [
                {"type": "Body"}, {"type": "SphereCollider", "radius": 0.5},
                {"type": "NavAgent", "speed": 4},
                {"type": "ItemsCollection", "_size": 5},
                {"type": "UpgradeTiers", "_upgradeTiers": [{"createSpeed": 4, "capacity": 5, "upgradeCost": 0}]},
                {"type": "Player", "_agent": "#hero/NavAgent", "_itemCollection": "#hero/ItemsCollection",
                 "_speedVariable": "#heroSpeed/SaveableVariable", "_capacityVariable": "#heroSpeed/SaveableVariable",
                 "_upgradeTiers": "#hero/UpgradeTiers"}],
                "children": [{"name": "Speed", "id": "heroSpeed", "components": [
                    {"type": "SaveableVariable", "_valueName": "HeroLevel", "_maxValue": 0}]}]})";
    }

    // Loads root objects (a comma-separated list of object texts); their
    // creation steps have run, their starts come with the next frame.
    std::vector<engine::SceneObject*> LoadObjects(const std::string& objects) {
        roots = Load(R"({"objects": [)" + objects + "]}");
        EXPECT_FALSE(roots.empty()) << "the scene did not load";
        if (engine::Navigation* navigation = GetEngine().FindSystem<engine::Navigation>()) {
            navigation->Rebuild();
        }
        return roots;
    }

    engine::SceneObject& Root(const std::string& name) const {
        for (engine::SceneObject* root : roots) {
            if (root->Name() == name) {
                return *root;
            }
        }
        ADD_FAILURE() << "no root object " << name;
        throw std::runtime_error("missing root object");
    }

    template <class T> T& Get(const std::string& rootName) const {
        T* found = Root(rootName).GetInChildren<T>(true);
        if (found == nullptr) {
            ADD_FAILURE() << "no such component on " << rootName;
            throw std::runtime_error("missing component");
        }
        return *found;
    }

    nestwild::machines::Machine& MachineNamed(const std::string& name) const {
        return Get<nestwild::machines::Machine>(name);
    }

    // Every open and create event of the named machines, as "B.open" or
    // "B.create", in the order raised. Subscribed before the machines start,
    // so their start replays are heard too.
    void Record(const std::vector<std::string>& machineNames) {
        for (const std::string& name : machineNames) {
            nestwild::machines::Machine& machine = MachineNamed(name);
            subscriptions.push_back(machine.OpenMachineEvent.Subscribe(
                [this, name](nestwild::machines::Machine&) { journal.push_back(name + ".open"); }));
            subscriptions.push_back(machine.CreateMachineEvent.Subscribe(
                [this, name](nestwild::machines::Machine&) { journal.push_back(name + ".create"); }));
        }
    }

    std::vector<engine::SceneObject*> roots;
    std::vector<std::string> journal;
    std::vector<engine::Subscription> subscriptions;
};

} // namespace chain::testing
