/*
 * Counts feedings and turns them into levels with a rising food target. Feed drives the flow: it
 * counts, calls LevelUp at the target, redraws the slider and then raises FeedAction, so listeners
 * of LevelUpAction hear a level-up first. The live counters are separate fields from the held
 * record _data, which LevelUp, GetCurrentState and SetCurrentState bring in line with them.
 */
#include "park/DinoLevel.h"

#include "park/EggReservoir.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace nestwild::park {

void DinoLevel::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_maxFoodLevel", _maxFoodLevel);
    visitor.Field("_maxLevels", _maxLevels);
    visitor.Field("_maxFoodAddPerLevel", _maxFoodAddPerLevel);
    visitor.Field("_eggReservoir", _eggReservoir);
    visitor.Field("_lvlUpFXs", _lvlUpFXs);
    visitor.Field("_levelProgress", _levelProgress);
}

void DinoLevel::OnStart() {
    RefreshSlider();
}

int DinoLevel::GetLevel() const {
    // With 3 stages, levels 0, 1, 2, 3 and 4 give stages 0, 1, 2, 2 and 2. The inner max keeps the
    // range valid when _maxLevels is 0.
    return engine::Clamp(_currentLevel, 0, std::max(_maxLevels - 1, 0));
}

bool DinoLevel::IsReservoirFull() const {
    const EggReservoir* reservoir = _eggReservoir.Get();
    return reservoir != nullptr && reservoir->IsFull();
}

void DinoLevel::Feed() {
    if (IsReservoirFull()) {
        return;
    }
    ++_currentFoodLevel;
    // At or past the target, not only exactly on it: a counter that got past it
    // (an old save) would otherwise never level up again.
    if (_currentFoodLevel >= _maxFoodLevel) {
        LevelUp();
    }
    RefreshSlider();
    FeedAction.Raise();
}

void DinoLevel::LevelUp() {
    ++_currentLevel;
    // With the defaults, the fourth feeding reaches level 1 and sets the target to 8, and eight
    // more reach level 2 with a target of 12.
    _maxFoodLevel += _maxFoodAddPerLevel;
    _currentFoodLevel = 0;
    _data.currentLevel = _currentLevel;
    _data.maxFoodLevel = _maxFoodLevel;
    _data.currentFoodLevel = _currentFoodLevel;
    if (_currentLevel >= _maxLevels) {
        _data.isAdult = true;
    }
    for (const engine::Ref<engine::ParticleEffect>& effect : _lvlUpFXs) {
        if (engine::ParticleEffect* alive = effect.Get()) {
            alive->Play();
        }
    }
    LevelUpAction.Raise();
}

void DinoLevel::RefreshSlider() {
    engine::Slider* slider = _levelProgress.Get();
    if (slider == nullptr) {
        return;
    }
    // From level _maxLevels on the bar is hidden, and nothing in this class shows it again.
    if (_currentLevel >= _maxLevels && slider->Owner().ActiveInTree()) {
        slider->Owner().SetActive(false);
    }
    if (slider->Owner().ActiveInTree()) {
        slider->SetMaxValue(static_cast<float>(_maxFoodLevel));
        slider->SetValue(static_cast<float>(_currentFoodLevel));
    }
}

DinoLevelData DinoLevel::GetCurrentState() {
    // Feed changes only the live counters, so the record is rebuilt here; the adult flag has no
    // live counterpart and is carried over.
    _data = DinoLevelData(_currentLevel, _maxFoodLevel, _currentFoodLevel, _data.isAdult);
    return _data;
}

void DinoLevel::SetCurrentState(DinoLevelData levelData) {
    _data = Consistent(levelData);
    _currentLevel = _data.currentLevel;
    _maxFoodLevel = _data.maxFoodLevel;
    _currentFoodLevel = _data.currentFoodLevel;
}

DinoLevelData DinoLevel::Consistent(DinoLevelData levelData) const {
    levelData.currentLevel = std::max(levelData.currentLevel, 0);
    // A target of at least 1 is needed before the next line, whose upper bound would otherwise be
    // negative. A record with target 8 and 9 feedings comes back with 7, one short of a level-up.
    levelData.maxFoodLevel = std::max(levelData.maxFoodLevel, 1);
    levelData.currentFoodLevel = engine::Clamp(levelData.currentFoodLevel, 0, levelData.maxFoodLevel - 1);
    // The stored flag is ignored and worked out again from the level.
    levelData.isAdult = levelData.currentLevel >= _maxLevels;
    return levelData;
}

} // namespace nestwild::park
