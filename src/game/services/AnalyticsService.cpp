#include "services/AnalyticsService.h"

#include "services/IGameVariables.h"
#include "services/RequireService.h"

#include "engine/core/Objects.h"

namespace nestwild::services {

void AnalyticsService::OnCreate() {
    if (AnalyticsService* live = Instance(); live != nullptr && live != this) {
        engine::Destroy(Owner());
        return;
    }
    _instance = engine::Ref<AnalyticsService>(this);
    engine::KeepAlive(Owner());
    _gameVariables = &RequireService<IGameVariables>();
    // Owned by this component, so the subscription ends when the tracker is destroyed.
    Listen(_gameVariables->ChangeLevelNumberEvent, [this](int level) { OnLevelChanged(level); });
    _levelStartTime = engine::Clock::LocalNow();
}

void AnalyticsService::OnLevelChanged(int level) {
    _levelNumber = level;
    _levelStartTime = engine::Clock::LocalNow();
}

void AnalyticsService::LevelStartEvent(int /*level*/) {}

void AnalyticsService::LevelFinishEvent(int /*level*/, bool /*isWin*/, double /*playTimeInSeconds*/) {}

} // namespace nestwild::services
