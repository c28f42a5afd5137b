/*
 * Finds clashing save keys in a scene's plan before its components run. CheckScene makes a
 * registry that already holds the game-wide counters, then walks the objects and their components;
 * KeysOf works out which keys each component would write, and Claim records them one by one. The
 * first key that already has an owner ends the walk with an error. The key formulas repeat those
 * of the components, so a change on either side must be made on both.
 */
#include "boot/StoredKeyRegistry.h"

#include "boot/PlanFields.h"
#include "machines/Machine.h"
#include "machines/MachineActivator.h"
#include "machines/StartMoney.h"
#include "park/EggStorage.h"
#include "park/PaddockSaver.h"
#include "services/GameVariables.h"
#include "services/SaveableVariable.h"

#include "engine/data/BuildPlan.h"

#include <typeindex>
#include <vector>

namespace nestwild::boot {

namespace {

using machines::Machine;
using machines::MachineActivator;
using machines::StartMoney;
using park::EggStorage;
using park::PaddockSaver;
using services::GameVariables;
using services::SaveableVariable;

// Falls back both when the field is absent and when it holds another type, since get_if then
// yields null. T must therefore be exactly the type stored in the plan; no conversion takes place.
template <class T> T FieldOr(const engine::ComponentPlan& component, std::string_view name, const T& fallback) {
    const engine::PlanValue* value = PlanFieldOf(component, name);
    const T* held = value != nullptr ? std::get_if<T>(&value->data) : nullptr;
    return held != nullptr ? *held : fallback;
}

// The name of the object a reference field points at; empty when it points nowhere.
std::string ReferencedName(const engine::BuildPlan& plan, const engine::ComponentPlan& component,
                           std::string_view name) {
    const engine::PlanValue* value = PlanFieldOf(component, name);
    const auto* reference = value != nullptr ? std::get_if<engine::PlanReference>(&value->data) : nullptr;
    // References are indices into plan.objects. The negative test has to come before the cast
    // below, which would turn -1 into a huge index.
    if (reference == nullptr || reference->kind == engine::PlanReference::Kind::NONE || reference->object < 0) {
        return {};
    }
    return plan.objects[static_cast<std::size_t>(reference->object)].name;
}

// The keys each kind of component writes, composed exactly as the component
// composes them when it runs (the tests hold the two together).
std::vector<std::string> KeysOf(const engine::BuildPlan& plan, const engine::ObjectPlan& object,
                                const engine::ComponentPlan& component) {
    // Types are compared exactly, so a class derived from one of these matches no branch and
    // claims nothing. A new component that stores a value needs its own branch here.
    const std::type_index type = component.type->type;
    if (type == typeid(Machine)) {
        // An object named "Mill" yields two keys, ending in "MillIsOpen" and "MillIsCreated"; two
        // machines with the same object name therefore clash.
        const std::string prefix = std::string(Machine::SaveKeyPrefixStart) + object.name;
        return {prefix + "IsOpen", prefix + "IsCreated"};
    }
    if (type == typeid(MachineActivator)) {
        // The key comes from the machine referred to, not from the activator's own object: two
        // activators pointing at "Mill" both claim "MillCostCurrentSum". Without a machine there
        // is no name to build from and no key is claimed.
        const std::string machine = ReferencedName(plan, component, "_machine");
        return machine.empty() ? std::vector<std::string>{} : std::vector<std::string>{machine + "CostCurrentSum"};
    }
    if (type == typeid(SaveableVariable)) {
        // On object "Barn" with _valueName "Eggs" the key is "Barn_Eggs" when prefixed and plain
        // "Eggs" otherwise. Unprefixed variables thus share one namespace across the whole scene.
        const bool prefixed = FieldOr(component, "_concatParentObjectNameToSaveKey", false);
        return {(prefixed ? object.name + "_" : std::string()) + FieldOr(component, "_valueName", std::string())};
    }
    if (type == typeid(StartMoney)) {
        // The key is fixed, whatever the object is called, so a scene can hold only one
        // StartMoney.
        return {std::string(StartMoney::IsStartMoneyCollectedSaveKey)};
    }
    // The egg counts and the paddock levels are stored under their object's name.
    if (type == typeid(EggStorage)) {
        return {object.name};
    }
    if (type == typeid(PaddockSaver)) {
        return {object.name + FieldOr(component, "_suffix", std::string())};
    }
    return {};
}

} // namespace

// Claiming the counters first means that a scene object using one of their keys is reported as the
// second owner.
StoredKeyRegistry::StoredKeyRegistry() {
    for (std::string_view key :
         {GameVariables::LevelNumberSaveKey, GameVariables::CoinsCountSaveKey, GameVariables::ExtraCoinsCountSaveKey}) {
        _owners.emplace(std::string(key), "the game's counters (GameVariables)");
    }
}

engine::Result<void, engine::LoadError> StoredKeyRegistry::CheckScene(const engine::BuildPlan& plan) {
    StoredKeyRegistry registry;
    return registry.ClaimKeysOf(plan);
}

engine::Result<void, engine::LoadError> StoredKeyRegistry::ClaimKeysOf(const engine::BuildPlan& plan) {
    for (const engine::ObjectPlan& object : plan.objects) {
        for (const engine::ComponentPlan& component : object.components) {
            // Stops at the first clash, so later ones show up only once this one is resolved. Plan
            // order decides which object counts as the first owner.
            if (auto claimed = ClaimKeysOf(plan, object, component); !claimed) {
                return claimed;
            }
        }
    }
    return {};
}

engine::Result<void, engine::LoadError> StoredKeyRegistry::ClaimKeysOf(const engine::BuildPlan& plan,
                                                                       const engine::ObjectPlan& object,
                                                                       const engine::ComponentPlan& component) {
    for (const std::string& key : KeysOf(plan, object, component)) {
        if (auto claimed = Claim(key, object.source + " (" + component.type->name + ")", plan.file); !claimed) {
            return claimed;
        }
    }
    return {};
}

engine::Result<void, engine::LoadError> StoredKeyRegistry::Claim(const std::string& key, const std::string& owner,
                                                                 const std::string& file) {
    // emplace leaves an existing entry untouched, so on a clash found->second still names the
    // first owner for the message. The same owner claiming a key twice fails too.
    auto [found, added] = _owners.emplace(key, owner);
    if (added) {
        return {};
    }
    return engine::Failure(engine::LoadError{file, "",
                                             "stored key \"" + key + "\" of " + owner + " is already the key of " +
                                                 found->second + ": the two would overwrite each other's saves"});
}

} // namespace nestwild::boot
