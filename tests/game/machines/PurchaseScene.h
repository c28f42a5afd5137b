/*
 * Loads a scene holding one machine and its purchase zone, and gives tests typed pointers into it
 * plus recorders for what the zone does. A test loads the zone, runs a frame, starts the recorders
 * and only then moves the player in. Both recorders note frames from the same engine counter, so a
 * payment's frame minus the lighting frame is the wait in frames.
 */
#pragma once

#include "items/ItemsCollection.h"
#include "machines/ActivatableZone.h"
#include "machines/MachineActivator.h"
#include "machines/MachineActivatorViewer.h"
#include "machines/MachineScene.h"
#include "machines/SpendMoneyArea.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldSprite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace machines::testing {

// A designated initializer may name only what a test varies: {.cost = 5} still gives ten places
// and no arrow.
struct ZoneSetup {
    int cost = 100;
    int pictures = 10; // room in the zone's money collection
    float refresh = 0.25f;
    bool arrow = false;
};

// A machine "Gate" and its purchase zone at the origin: a trigger box with the
// paying area, the lit sprite, the collection the payment pictures fly into and
// the activator, and a price label over it. Nothing has started yet.
struct Zone {
    // These pointers own nothing, and all stay null when LoadZone fails.
    nestwild::machines::Machine* machine = nullptr;
    nestwild::machines::MachineActivator* activator = nullptr;
    nestwild::machines::ActivatableZone* zone = nullptr;
    nestwild::items::ItemsCollection* pictures = nullptr;
    engine::WorldSprite* sprite = nullptr;
    engine::Label* label = nullptr;
    nestwild::machines::MachineActivatorViewer* viewer = nullptr;
    engine::SceneObject* object = nullptr;
};

class PurchaseScene : public MachineScene {
protected:
    // Must match _defaultColor and _activeColor in SceneText, since tests compare the sprite's
    // colour with these.
    static inline const engine::Color Dim{0.5f, 0.5f, 0.5f, 1.0f};
    static inline const engine::Color Lit{0.0f, 1.0f, 0.0f, 1.0f};

    // Numbers are spliced in as JSON text, a refresh of 0.25 becoming 0.250000. The machine comes
    // first and the zone second, the order LoadZone indexes by.
    static std::string SceneText(const ZoneSetup& layout) {
        return R"({"objects": [)" + MachineEntry("Gate") + R"(,
            {"name": "GateZone", "id": "zone", "components": [
                {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                {"type": "WorldSprite"},
                {"type": "ActivatableZone", "_zoneSprite": "#zone/WorldSprite",
                 "_defaultColor": [0.5, 0.5, 0.5, 1], "_activeColor": [0, 1, 0, 1]},
                {"type": "ItemsCollection", "_size": )" +
               std::to_string(layout.pictures) + R"(},
                {"type": "MachineActivator", "_machine": "#Gate/Machine", "_cost": )" +
               std::to_string(layout.cost) + R"(},
                {"type": "SpendMoneyArea", "_machineActivator": "#zone/MachineActivator",
                 "_moneyCollection": "#zone/ItemsCollection", "_zone": "#zone/ActivatableZone"}],
              "children": [{"name": "Price", "id": "price", "components": [
                {"type": "Label"},
                {"type": "MachineActivatorViewer", "_machine": "#zone/MachineActivator",
                 "_costTextField": "#price/Label", "_refreshTextDuration": )" +
               std::to_string(layout.refresh) + R"(, "_viewArrow": )" + (layout.arrow ? "true" : "false") + "}]}]}]}";
    }

    Zone LoadZone(const ZoneSetup& layout = {}) {
        const auto roots = Load(SceneText(layout));
        Zone zone;
        // ASSERT macros need a function returning void, so the failure is added by hand and the
        // empty zone returned.
        if (roots.size() != 2) {
            ADD_FAILURE() << "the zone scene did not load";
            return zone;
        }
        zone.machine = roots[0]->Get<nestwild::machines::Machine>();
        zone.object = roots[1];
        zone.activator = roots[1]->Get<nestwild::machines::MachineActivator>();
        zone.zone = roots[1]->Get<nestwild::machines::ActivatableZone>();
        zone.pictures = roots[1]->Get<nestwild::items::ItemsCollection>();
        zone.sprite = roots[1]->Get<engine::WorldSprite>();
        // The label and its viewer sit on the Price child, not on the zone object.
        zone.label = roots[1]->Child(0).Get<engine::Label>();
        zone.viewer = roots[1]->Child(0).Get<nestwild::machines::MachineActivatorViewer>();
        return zone;
    }

    // Each change of the paid sum after the recording starts: the frame and the
    // amount added.
    struct Payment {
        std::int64_t frame;
        int amount;
    };
    // The event carries the new total, so each amount is the difference from the last one:
    // starting at 90, a total of 100 records 10. The single lastSum means one activator can be
    // followed at a time.
    void RecordPayments(nestwild::machines::MachineActivator& activator) {
        lastSum = activator.CurrentSum();
        subscriptions.push_back(activator.CurrentSumChangedEvent.Subscribe([this](int sum) {
            payments.push_back({GetEngine().Time().FrameCount(), sum - lastSum});
            lastSum = sum;
        }));
    }
    std::vector<int> Amounts() const {
        std::vector<int> amounts;
        for (const Payment& payment : payments) {
            amounts.push_back(payment.amount);
        }
        return amounts;
    }

    // The frame in which the zone lit up last (the player's trigger enter).
    void RecordEntering(nestwild::machines::ActivatableZone& zone) {
        // Only the change from unlit to lit sets litAt, so standing in the zone keeps the entry
        // frame and coming back replaces it. The zone is captured by reference and must outlive
        // this callback.
        subscriptions.push_back(engine::EveryFrame(GetEngine(), [this, &zone] {
            if (zone.IsActive() && !wasLit) {
                litAt = GetEngine().Time().FrameCount();
            }
            wasLit = zone.IsActive();
        }));
    }

    std::vector<Payment> payments;
    int lastSum = 0;
    // Stays -1 until the zone has been seen lit.
    std::int64_t litAt = -1;
    bool wasLit = false;
    // Declared last, so the handles are destroyed before the fields their callbacks write to.
    std::vector<engine::Subscription> subscriptions;
};

} // namespace machines::testing
