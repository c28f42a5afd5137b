#pragma once

#include "engine/base/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nestwild::services {

class IGameVariables;

// Follows the level number and times each level, for the level start and finish
// reports. The game sends no analytics anywhere: the reports do nothing. One
// tracker per process; a copy in a later scene removes itself.
class AnalyticsService : public engine::Component {
public:
    // The live tracker; null when there is none.
    static AnalyticsService* Instance() { return _instance.Get(); }

    void OnCreate() override;

    void LevelStartEvent(int level);
    void LevelFinishEvent(int level, bool isWin, double playTimeInSeconds);

    int LevelNumber() const { return _levelNumber; }
    const engine::LocalDateTime& LevelStartTime() const { return _levelStartTime; }

    // Forgets the live tracker (a test's fresh start).
    static void ResetForTests() { _instance = {}; }

private:
    void OnLevelChanged(int level);

    static inline engine::Ref<AnalyticsService> _instance;

    IGameVariables* _gameVariables = nullptr;
    engine::LocalDateTime _levelStartTime;
    int _levelNumber = 0;
};

} // namespace nestwild::services
