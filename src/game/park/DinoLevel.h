#pragma once

#include "park/DinoLevelData.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

#include <vector>

namespace engine {
class ParticleEffect;
class Slider;
} // namespace engine

namespace nestwild::park {

class EggReservoir;

// A dinosaur's growth: every accepted feeding counts toward the next level, and
// each level asks for more food than the one before. The level is not capped;
// past the last growth stage the dinosaur is adult and keeps levelling.
class DinoLevel : public engine::Component {
public:
    int CurrentLevel() const { return _currentLevel; }
    // The growth stage: the level within [0, number of stages - 1].
    int GetLevel() const;
    bool IsAdult() const { return _data.isAdult; }

    // One feeding. A full nest refuses it: nothing changes and nothing is raised,
    // so nothing is saved for it either.
    void Feed();
    void LevelUp();

    // A fresh record of the counters, which also becomes the held one.
    DinoLevelData GetCurrentState();
    // Restores a stored record, made consistent first: a save edited by hand or
    // written by an older game cannot leave a dinosaur that never levels again.
    // Neither the slider nor the model is refreshed here: restores happen before
    // the dinosaur's own start, which shows them.
    void SetCurrentState(DinoLevelData levelData);

    void OnStart() override;
    void Reflect(engine::FieldVisitor& visitor) override;

    engine::Event<> LevelUpAction{"LevelUpAction"};
    engine::Event<> FeedAction{"FeedAction"};

private:
    bool IsReservoirFull() const;
    void RefreshSlider();
    DinoLevelData Consistent(DinoLevelData levelData) const;

    int _currentLevel = 0;
    int _maxFoodLevel = 4;
    int _currentFoodLevel = 0;
    int _maxLevels = 3;
    int _maxFoodAddPerLevel = 4;
    DinoLevelData _data;
    engine::Ref<EggReservoir> _eggReservoir;
    std::vector<engine::Ref<engine::ParticleEffect>> _lvlUpFXs;
    engine::Ref<engine::Slider> _levelProgress;
};

} // namespace nestwild::park
