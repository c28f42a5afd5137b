/*
 * Supplies the components, records and enum that the data tests author in JSON. Each type lists
 * its fields or callable methods in Reflect, under the names used as JSON keys.
 * RegisterTestComponents ties the component classes to their type names, so it has to run on a
 * registry before text that uses those names is built. Some members are not reflected and serve as
 * probes: they record what a component saw or which call reached it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/data/AuthoredCalls.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Small components with one field of every kind, authored the way scenes author
// game components.
namespace datatest {

// Stored by index in records but written by name in scenes, so both the order and the spelling of
// the values matter.
enum class ResourceType { BOX, MEAT, GRASS };

} // namespace datatest

// The names follow the enum's order, so index 2 is "GRASS"; a new value needs an entry at the same
// position. A specialisation cannot be declared inside datatest, which is why that namespace is
// closed and opened again around it.
template <> struct engine::EnumNames<datatest::ResourceType> {
    static constexpr std::array<std::string_view, 3> names{"BOX", "MEAT", "GRASS"};
};

namespace datatest {

// Not a component itself. It lets the tests check a reference field typed by an interface, which
// has to be matched to a component that implements it.
class IItemsHolder {
public:
    virtual ~IItemsHolder() = default;
    virtual int Capacity() const = 0;
};

class ItemsCollection : public engine::Component, public IItemsHolder {
public:
    int Capacity() const override { return _capacity; }
    void Reflect(engine::FieldVisitor& v) override {
        v.Field("_capacity", _capacity);
        v.Field("_stackPoint", _stackPoint);
    }

    int _capacity = 10;
    engine::Ref<engine::Transform> _stackPoint;
};

// A plain struct with a non-virtual Reflect, used inside lists by both ItemGiver and the record
// tests. Those tests fill it by position, so the member order has to stay.
struct StackSlot {
    std::string name;
    int count = 0;
    ResourceType type = ResourceType::BOX;
    glm::vec3 offset{0.0f};

    void Reflect(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("count", count);
        v.Field("type", type);
        v.Field("offset", offset);
    }
};

// Has a field of each kind a scene can set, including references to a component, an object, an
// interface and a transform. The two members at the end are left out of Reflect because OnCreate
// writes them.
class ItemGiver : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& v) override {
        v.Field("_itemsCollection", _itemsCollection);
        v.Field("_takeCoolDownCoeff", _takeCoolDownCoeff);
        v.Field("_type", _type);
        v.Field("_item", _item);
        v.Field("_owner", _owner);
        v.Field("_holder", _holder);
        v.Field("_point", _point);
        v.Field("_any", _any);
        v.Field("_points", _points);
        v.Field("_slots", _slots);
        v.Field("_turn", _turn);
        v.Field("_tint", _tint);
        v.Field("_auto", _auto);
        v.Field("_label", _label);
        v.Field("_size", _size);
        v.Field("_curve", _curve);
    }
    // What the giver could see of its references when it woke.
    void OnCreate() override {
        // -1 means the giver woke with no collection set, which differs from the initial -2 for
        // not having woken at all.
        capacitySeenOnCreate = _itemsCollection ? _itemsCollection->_capacity : -1;
        ++created;
    }

    engine::Ref<ItemsCollection> _itemsCollection;
    float _takeCoolDownCoeff = 1.0f;
    ResourceType _type = ResourceType::BOX;
    engine::TemplateRef _item;
    engine::Ref<engine::SceneObject> _owner;
    engine::Ref<IItemsHolder> _holder;
    engine::Ref<engine::Transform> _point;
    engine::Ref<engine::Component> _any;
    std::vector<engine::Ref<engine::Transform>> _points;
    std::vector<StackSlot> _slots;
    // glm takes w first in this constructor, so this is the identity rotation.
    glm::quat _turn{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Color _tint;
    bool _auto = false;
    std::string _label = "none";
    glm::vec2 _size{1.0f, 1.0f};
    engine::Curve _curve;

    int capacitySeenOnCreate = -2;
    int created = 0;
};

// Base-class fields come first in its walk.
class FastGiver : public ItemGiver {
public:
    void Reflect(engine::FieldVisitor& v) override {
        // Without this call the inherited fields would not be visited, and a scene could set
        // nothing but _boost on a FastGiver.
        ItemGiver::Reflect(v);
        v.Field("_boost", _boost);
    }
    float _boost = 2.0f;
};

// Offers one method without arguments and one with an int for calls by name. The counter is not
// reflected, so it changes through those calls and not through authored data.
class EggSeller : public engine::Component {
public:
    void SellEgg() { ++sold; }
    void SellMany(int count) { sold += count; }
    void Reflect(engine::FieldVisitor& v) override {
        v.Method("SellEgg", &EggSeller::SellEgg);
        v.Method("SellMany", &EggSeller::SellMany);
    }
    int sold = 0;
};

// Has one method for each kind of argument: int, string, float, bool and object reference. Each
// stores its argument in a member of its own, so a test can tell which call arrived and with what
// value.
class SwitchTabs : public engine::Component {
public:
    void OpenTab(int tab) { openTab = tab; }
    void SetTitle(const std::string& text) { title = text; }
    void SetScale(float value) { scale = value; }
    void SetShown(bool value) { shown = value; }
    void Focus(engine::Ref<engine::SceneObject> target) { focus = target; }
    void Reflect(engine::FieldVisitor& v) override {
        v.Method("OpenTab", &SwitchTabs::OpenTab);
        v.Method("SetTitle", &SwitchTabs::SetTitle);
        v.Method("SetScale", &SwitchTabs::SetScale);
        v.Method("SetShown", &SwitchTabs::SetShown);
        v.Method("Focus", &SwitchTabs::Focus);
    }
    // Starts at -1 so that a call with tab 0 can still be seen.
    int openTab = -1;
    std::string title;
    float scale = 0.0f;
    bool shown = false;
    engine::Ref<engine::SceneObject> focus;
};

// Holds authored calls as ordinary reflected fields, once as AuthoredCalls and once as a single
// AuthoredCall.
class CallButton : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& v) override {
        v.Field("_onClick", _onClick);
        v.Field("_onHold", _onHold);
    }
    engine::AuthoredCalls _onClick;
    engine::AuthoredCall _onHold;
};

// Two classes of one short name: the namespaced one goes by its dotted name.
class AgentMover : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& v) override { v.Field("_speed", _speed); }
    float _speed = 1.0f;
};

} // namespace datatest

namespace Internal::GameLogic::Characters::Scripts {
// Its default speed of 3.5, against 1.0 in the other AgentMover, shows which of the two classes
// was created.
class AgentMover : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& v) override { v.Field("_speed", _speed); }
    float _speed = 3.5f;
};
} // namespace Internal::GameLogic::Characters::Scripts

namespace datatest {

// The strings are what scenes and templates write as "type", so renaming one breaks the JSON that
// uses it. The function is inline because several test sources may include this header.
inline void RegisterTestComponents(engine::ComponentRegistry& registry) {
    registry.Register<ItemsCollection>("ItemsCollection");
    registry.Register<ItemGiver>("ItemGiver");
    registry.Register<FastGiver>("FastGiver");
    registry.Register<EggSeller>("EggSeller");
    registry.Register<SwitchTabs>("SwitchTabs");
    registry.Register<CallButton>("CallButton");
    // Unqualified, this is the class in datatest. The other AgentMover is registered under its
    // full dotted name, so the two do not compete for one key.
    registry.Register<AgentMover>("AgentMover");
    registry.Register<Internal::GameLogic::Characters::Scripts::AgentMover>(
        "Internal.GameLogic.Characters.Scripts.AgentMover");
}

} // namespace datatest
