/*
 * Saves and restores dinosaur levels as one list matched by position, and opens places when the
 * capacity level changes. Creation prepares the save name, the service and the capacity table,
 * which loading, saving and the capacity handler then use. Start subscribes to the feedings first
 * and loads afterwards.
 */
#include "park/PaddockSaver.h"

#include "machines/Machine.h"
#include "park/DinoLevel.h"
#include "park/DinoLevelData.h"
#include "services/ISaveLoadService.h"
#include "services/RequireService.h"
#include "services/SaveableVariable.h"
#include "services/UpgradeTiers.h"

#include "engine/core/App.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Records.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace nestwild::park {

void PaddockSaver::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_suffix", _suffix);
    visitor.Field("_placesLevels", _placesLevels);
    visitor.Field("_capacityVariable", _capacityVariable);
    visitor.Field("_upgradeTiers", _upgradeTiers);
    visitor.Field("_machines", _machines);
}

void PaddockSaver::OnCreate() {
    if (services::SaveableVariable* capacity = _capacityVariable.Get()) {
        capacity->Initialize();
        Listen(capacity->ValueChangedEvent, [this](int level) { OnCapacityChanged(level); });
    }
    if (const services::UpgradeTiers* tiers = _upgradeTiers.Get()) {
        // Copied once; while the copy is empty, OnCapacityChanged opens nothing.
        _capacityList = tiers->GetCapacity();
    }
    // This is the key of the record, so two savers whose object name and suffix join to the same
    // text would share one record.
    _saveName = Owner().Name() + _suffix;
    _saveLoadService = &services::RequireService<services::ISaveLoadService>(*this);
    // Held here rather than in the lifetime bag, so that quitting can drop it.
    _quitting = engine::App::Quitting().Subscribe([this] { OnQuitting(); });
}

void PaddockSaver::OnStart() {
    for (const engine::Ref<DinoLevel>& level : _placesLevels) {
        if (DinoLevel* alive = level.Get()) {
            Listen(alive->FeedAction, [this] { Save(); });
        }
    }
    Load();
}

void PaddockSaver::OnCapacityChanged(int level) {
    if (_capacityList.empty()) {
        return;
    }
    // A level past the table reads as its last tier, and a capacity beyond the
    // places as all of them.
    const int tier = engine::Clamp(level, 0, static_cast<int>(_capacityList.size()) - 1);
    // With a table of 2, 4, 6 and three places, level 1 selects 4, which is cut to 3, and places 0
    // to 2 are opened.
    const int open =
        engine::Clamp(_capacityList[static_cast<std::size_t>(tier)], 0, static_cast<int>(_machines.size()));
    for (int i = 0; i < open; ++i) {
        machines::Machine* place = _machines[static_cast<std::size_t>(i)].Get();
        // Places are only ever opened here: a lower capacity closes none.
        if (place != nullptr && !place->IsOpen()) {
            place->OpenMachine();
        }
    }
}

void PaddockSaver::Load() {
    std::string stored;
    if (!_saveLoadService->TryLoadString(_saveName, stored) || stored.empty()) {
        return;
    }
    const auto levels = engine::ParseList<DinoLevelData>(stored);
    if (!levels) {
        return;
    }
    // Entries belong to places by index, so reordering _placesLevels would give dinosaurs each
    // other's levels. With five entries stored and three places, the last two are ignored, and the
    // next save writes three.
    const std::size_t restored = std::min(levels->size(), _placesLevels.size());
    for (std::size_t i = 0; i < restored; ++i) {
        if (DinoLevel* level = _placesLevels[i].Get()) {
            level->SetCurrentState((*levels)[i]);
        }
    }
}

void PaddockSaver::Save() {
    std::vector<DinoLevelData> levels;
    levels.reserve(_placesLevels.size());
    for (const engine::Ref<DinoLevel>& level : _placesLevels) {
        // A dinosaur gone from the scene keeps its place in the list, so the
        // entries of the others stay where they belong.
        DinoLevel* alive = level.Get();
        // The default state stands in for the missing dinosaur and overwrites whatever level was
        // stored for it.
        levels.push_back(alive != nullptr ? alive->GetCurrentState() : DinoLevelData());
    }
    _saveLoadService->SaveString(_saveName, engine::ToJson(levels));
}

void PaddockSaver::OnQuitting() {
    // Saves first, then gives up the subscription, so a repeated quit signal would not write
    // again.
    Save();
    _quitting.Dispose();
}

} // namespace nestwild::park
