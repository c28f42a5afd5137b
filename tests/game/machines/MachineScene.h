#pragma once

#include "characters/Player.h"
#include "items/ItemsFactory.h"
#include "machines/Machine.h"
#include "services/AllServices.h"
#include "services/AssetProvider.h"
#include "services/GameVariables.h"
#include "services/MachineMessage.h"
#include "services/SaveLoadService.h"
#include "support/GameFixture.h"
#include "ui/BorderArrowFactory.h"

#include "engine/base/PreferencesStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/MessageBus.h"
#include "engine/events/Subscription.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace machines::testing {

using nestwild::machines::Machine;

// What happened to one machine, in order: "open", "create" and "message" (the
// bus's RESOURCE_MACHINE_CREATED with the machine as sender).
struct MachineLog {
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;

    void Watch(nestwild::machines::Machine& machine) {
        subscriptions.push_back(
            machine.OpenMachineEvent.Subscribe([this](nestwild::machines::Machine&) { events.push_back("open"); }));
        subscriptions.push_back(
            machine.CreateMachineEvent.Subscribe([this](nestwild::machines::Machine&) { events.push_back("create"); }));
        engine::Ref<engine::Component> sender(machine);
        subscriptions.push_back(engine::MessageBus::Global().Receive<nestwild::services::MachineMessage>(
            [sender](const nestwild::services::MachineMessage& message) { return message.sender == sender; },
            [this](const nestwild::services::MachineMessage& message) {
                EXPECT_EQ(message.type, nestwild::services::MachineMessageType::RESOURCE_MACHINE_CREATED);
                EXPECT_FALSE(message.data.Alive());
                events.push_back("message");
            }));
    }
};

// Machines, purchase zones and the services they fetch, registered as start-up
// registers them and again after every Restart (a relaunch starts with an empty
// registry). Frames of 1/64 s keep timers in whole frames.
class MachineScene : public game::testing::GameFixture {
protected:
    static constexpr float Frame = 1.0f / 64.0f;

    void SetUp() override {
        GameFixture::SetUp();
        SetFrameTime(Frame);
        OnEngineStarted([](engine::Engine& engine) {
            nestwild::services::AllServices& services = nestwild::services::AllServices::Of(engine);
            services.RegisterSingle<nestwild::services::IAssetProvider>(
                std::make_unique<nestwild::services::AssetProvider>(engine));
            services.RegisterSingle<nestwild::services::ISaveLoadService>(
                std::make_unique<nestwild::services::SaveLoadService>());
            services.RegisterSingle<nestwild::services::IGameVariables>(
                std::make_unique<nestwild::services::GameVariables>(
                    *services.Single<nestwild::services::ISaveLoadService>()));
            services.RegisterSingle<nestwild::ui::IBorderArrowFactory>(
                std::make_unique<nestwild::ui::BorderArrowFactory>(
                    *services.Single<nestwild::services::IAssetProvider>()));
            services.RegisterSingle<nestwild::items::IItemsFactory>(std::make_unique<nestwild::items::ItemsFactory>(
                *services.Single<nestwild::services::IAssetProvider>()));
        });
    }

    nestwild::services::IGameVariables& Variables() {
        return *nestwild::services::AllServices::Of(GetEngine()).Single<nestwild::services::IGameVariables>();
    }

    // An object entry for a machine named `name` with an open and a built form,
    // each showing its body at once when activated. `fields` are further fields of
    // the Machine, with a leading comma; ids start with `id` (the name by default).
    static std::string MachineEntry(const std::string& name, const std::string& fields = "", std::string id = "") {
        if (id.empty()) {
            id = name;
        }
        return R"({"name": ")" + name + R"(", "id": ")" + id + R"(", "components": [
            {"type": "Machine", "_openForm": "#)" +
               id + R"(Open/SceneObjectAnimatedActivator", "_createForm": "#)" + id +
               R"(Built/SceneObjectAnimatedActivator")" + fields + R"(}],
          "children": [
            {"name": "OpenForm", "id": ")" +
               id + R"(Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "#)" + id +
               R"(OpenBody"}], "children": [{"name": "Body", "id": ")" + id + R"(OpenBody"}]},
            {"name": "BuiltForm", "id": ")" +
               id + R"(Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "#)" + id +
               R"(BuiltBody"}], "children": [{"name": "Body", "id": ")" + id + R"(BuiltBody"}]}]})";
    }

    nestwild::machines::Machine& LoadMachine(const std::string& name, const std::string& fields = "") {
        const auto roots = Load(R"({"objects": [)" + MachineEntry(name, fields) + "]}");
        EXPECT_EQ(roots.size(), 1u);
        return *roots.at(0)->Get<nestwild::machines::Machine>();
    }

    static bool OpenFormShown(const nestwild::machines::Machine& machine) { return FormShown(machine, 0); }
    static bool BuiltFormShown(const nestwild::machines::Machine& machine) { return FormShown(machine, 1); }

    // A hero far from every zone: a body with a sphere and the Player marker. The
    // marker is switched off before its start, so it needs none of its stats.
    engine::SceneObject& LoadHero(float x = 50.0f) {
        const auto roots =
            Load(R"({"objects": [{"name": "Hero", "position": [)" + std::to_string(x) +
                 R"(, 0, 0], "components": [{"type": "Body"}, {"type": "SphereCollider", "radius": 0.5}]}]})");
        EXPECT_EQ(roots.size(), 1u);
        engine::SceneObject& hero = *roots.at(0);
        hero.Add<nestwild::characters::Player>().SetEnabled(false);
        return hero;
    }

    static void MoveTo(engine::SceneObject& object, float x) {
        object.GetTransform().SetPosition(engine::Vector3(x, 0.0f, 0.0f));
    }

    bool HasKey(const std::string& key) { return Preferences().HasKey(key); }
    int StoredInt(const std::string& key) { return Preferences().GetInt(key, -1); }

private:
    // A form is shown when its holder and its body are both on.
    static bool FormShown(const nestwild::machines::Machine& machine, int index) {
        const engine::SceneObject& holder = machine.Owner().Child(index);
        return holder.ActiveSelf() && holder.Child(0).ActiveSelf();
    }
};

} // namespace machines::testing
