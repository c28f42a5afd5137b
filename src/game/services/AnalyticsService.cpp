/*
 * Keeps one level tracker per engine, found through the engine's attachments, and restarts its
 * level clock whenever the level number changes.
 */
#include "services/AnalyticsService.h"

#include "services/IGameVariables.h"
#include "services/RequireService.h"

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"

namespace nestwild::services {

namespace {

// The per-engine slot that Instance reads and OnCreate fills.
struct LiveTracker {
    engine::Ref<AnalyticsService> tracker;
};

} // namespace

AnalyticsService* AnalyticsService::Instance(engine::Engine& engine) {
    // Find, unlike the Get in OnCreate, leaves the attachments as they are, so asking for the
    // tracker creates no slot.
    const LiveTracker* live = engine.Attachments().Find<LiveTracker>();
    return live != nullptr ? live->tracker.Get() : nullptr;
}

void AnalyticsService::OnCreate() {
    // A second tracker leaves before it touches the slot or subscribes, so the first one stays
    // registered.
    if (AnalyticsService* live = Instance(GetEngine()); live != nullptr && live != this) {
        engine::Destroy(Owner());
        return;
    }
    GetEngine().Attachments().Get<LiveTracker>().tracker = engine::Ref<AnalyticsService>(this);
    engine::KeepAlive(Owner());
    _gameVariables = &RequireService<IGameVariables>(*this);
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
