#pragma once

#include "engine/base/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nestwild::services {

class IGameVariables;

// Follows the level number and times each level, for the level start and finish
// reports. The game sends no analytics anywhere: the reports do nothing. One
// tracker per game (per engine); a copy in a later scene removes itself.
class AnalyticsService : public engine::Component {
public:
    // The live tracker of the game on `engine`; null when there is none.
    static AnalyticsService* Instance(engine::Engine& engine);

    void OnCreate() override;

    void LevelStartEvent(int level);
    void LevelFinishEvent(int level, bool isWin, double playTimeInSeconds);

    int LevelNumber() const { return _levelNumber; }
    const engine::LocalDateTime& LevelStartTime() const { return _levelStartTime; }

private:
    void OnLevelChanged(int level);

    IGameVariables* _gameVariables = nullptr;
    engine::LocalDateTime _levelStartTime;
    int _levelNumber = 0;
};

} // namespace nestwild::services
