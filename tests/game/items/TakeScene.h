/*
 * Builds the scenes for item-taking tests out of JSON text, so that references between components
 * resolve by id as the text is loaded. A test describes a carrier or a pile in a setup struct, and
 * the fixture turns it into scene text, loads it and hands back the live components. Piles are
 * then filled with named items, and a recorder notes the frame and the name of each item that a
 * collection registers. A recorder has to be attached before the frames it should cover, since it
 * hears only later registrations.
 */
#pragma once

#include "items/ItemTaker.h"
#include "items/ItemsFixture.h"
#include "items/TakeItemArea.h"
#include "items/TriggerObserver.h"

#include "engine/core/Time.h"

#include <cstdint>
#include <string>
#include <vector>

namespace items::testing {

// A carrier: a kinematic body with a collection, a taker and a take area whose
// volume (a trigger sphere of radius 1) sits on a child object with the observer.
struct CarrierSetup {
    // Doubles as the object's id and as the stem of the trigger child's id: "Carrier" gives
    // "CarrierArea". It is pasted into the JSON unescaped, so it can't hold quotes or backslashes.
    std::string name = "Carrier";
    // Carriers and piles both default to x 0, so a test that wants them apart at the start must
    // move one of them.
    float x = 0.0f;
    int size = 3;
    float coolDown = 0.0f;
    // Entries of the taker's filter, e.g. R"("_compareProps": ["#meat/ResourceTypeProperty"])"
    // with the prototypes below ("#<name>Meat", "#<name>Grass").
    std::string filter = "";
    // Component type written into the scene text; MakeCarrier looks the component up as ItemTaker
    // whatever is named here.
    std::string taker = "ItemTaker";
};

// A pile: a static box with a collection and its giver.
struct PileSetup {
    std::string name = "Pile";
    float x = 0.0f;
    int size = 10;
    // Written to the giver's _takeCoolDownCoeff, next to the carrier's own coolDown, which goes to
    // the taker.
    float coefficient = 1.0f;
    bool backwards = false;
};

// Non-owning pointers into the loaded scene. All of them stay null when the load doesn't yield
// exactly one root, so a test should check them before use.
struct Carrier {
    nestwild::items::ItemsCollection* collection = nullptr;
    nestwild::items::ItemTaker* taker = nullptr;
    nestwild::items::TakeItemArea* area = nullptr;
    nestwild::items::TriggerObserver* observer = nullptr;
    engine::SceneObject* object = nullptr;
};

class TakeScene : public ItemsFixture {
protected:
    // Fixed notation with six decimals, as JSON accepts: 0.25 becomes "0.250000", and anything
    // finer than a millionth is rounded away.
    static std::string Number(float value) { return std::to_string(value); }

    Carrier MakeCarrier(const CarrierSetup& layout) {
        const std::string id = layout.name;
        const std::string text = R"({"objects": [{"name": ")" + layout.name + R"(", "id": ")" + id +
                                 R"(", "position": [)" + Number(layout.x) + R"(, 0, 0], "components": [
            {"type": "Body"},
            {"type": "ItemsCollection", "_size": )" +
                                 std::to_string(layout.size) + R"(},
            {"type": "ItemFilter")" +
                                 (layout.filter.empty() ? "" : ", " + layout.filter) + R"(},
            {"type": ")" + layout.taker +
                                 R"(", "_itemCollection": "#)" + id + R"(/ItemsCollection",
             "_takeItemCoolDown": )" +
                                 Number(layout.coolDown) + R"(, "_filter": "#)" + id +
                                 R"(/ItemFilter", "_isTailAdd": true},
            {"type": "TakeItemArea", "_triggerObserver": "#)" +
                                 id + R"(Area/TriggerObserver", "_itemTaker": "#)" + id +
                                 R"(/ItemTaker"}],
          "children": [
            {"name": "Area", "id": ")" +
                                 id + R"(Area", "components": [
                {"type": "SphereCollider", "isTrigger": true, "radius": 1}, {"type": "TriggerObserver"}]},
            {"name": "Meat", "id": "meat", "components": [{"type": "ResourceTypeProperty", "_type": "MEAT"}]},
            {"name": "Grass", "id": "grass", "components": [{"type": "ResourceTypeProperty", "_type": "GRASS"}]}]}]})";
        const auto roots = Load(text);
        Carrier carrier;
        if (roots.size() != 1) {
            return carrier;
        }
        carrier.object = roots[0];
        carrier.collection = roots[0]->Get<nestwild::items::ItemsCollection>();
        carrier.taker = roots[0]->Get<nestwild::items::ItemTaker>();
        carrier.area = roots[0]->Get<nestwild::items::TakeItemArea>();
        // The observer sits on the "Area" child, not on the root, and is reached by index, so
        // "Area" must stay first in the children list.
        carrier.observer = roots[0]->Child(0).Get<nestwild::items::TriggerObserver>();
        return carrier;
    }

    // The id is "pile" whatever the name, because the giver's reference to its collection is fixed
    // text. A load without roots makes at(0) throw instead of returning an empty result as
    // MakeCarrier does.
    nestwild::items::ItemsCollection& MakePile(const PileSetup& layout) {
        const auto roots = Load(R"({"objects": [{"name": ")" + layout.name + R"(", "id": "pile", "position": [)" +
                                Number(layout.x) + R"(, 0, 0], "components": [
            {"type": "BoxCollider", "size": [1, 1, 1]},
            {"type": "ItemsCollection", "_size": )" +
                                std::to_string(layout.size) + R"(},
            {"type": "ItemGiver", "_itemsCollection": "#pile/ItemsCollection", "_takeCoolDownCoeff": )" +
                                Number(layout.coefficient) + R"(, "_isBackEnumerating": )" +
                                (layout.backwards ? "true" : "false") + "}]}]}");
        return *roots.at(0)->Get<nestwild::items::ItemsCollection>();
    }

    // Items of `path` arrived in `pile`, named <prefix>0, <prefix>1, ... from head to tail.
    std::vector<nestwild::items::Item*> Fill(nestwild::items::ItemsCollection& pile, int count,
                                             const std::string& prefix, const std::string& path = "Items/MeatItem") {
        std::vector<nestwild::items::Item*> made;
        for (int i = 0; i < count; ++i) {
            nestwild::items::Item& item = MakeItem(path, pile.GetTransform().Position());
            // Renamed before arriving, so that whatever reacts to the arrival already sees the
            // final name. A count of 3 with prefix "m" gives m0, m1 and m2.
            Rename(item, prefix + std::to_string(i));
            Arrive(pile, item);
            made.push_back(&item);
        }
        return made;
    }

    // Frame numbers at which `collection` received a registration, and by name.
    struct Takes {
        std::vector<std::int64_t> frames;
        std::vector<std::string> names;
    };
    // The handler keeps a reference to `takes`, which must therefore outlive any registration
    // still to come. Both vectors grow together, so frames[i] and names[i] describe the same item.
    void RecordTakes(nestwild::items::ItemsCollection& collection, Takes& takes) {
        subscriptions.push_back(collection.ItemRegisteredEvent.Subscribe([this, &takes](nestwild::items::Item& item) {
            takes.frames.push_back(GetEngine().Time().FrameCount());
            takes.names.push_back(item.Owner().Name());
        }));
    }

    // Sets y and z to 0 as well, which keeps everything on the x axis.
    void MoveTo(engine::SceneObject& object, float x) { object.GetTransform().SetPosition(engine::Vector3(x, 0, 0)); }

    // Holds the handles from RecordTakes for as long as the fixture lives.
    std::vector<engine::Subscription> subscriptions;
};

} // namespace items::testing
