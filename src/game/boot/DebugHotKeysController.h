#pragma once

#include "engine/core/Component.h"

namespace nestwild::services {
class IGameVariables;
class ISaveLoadService;
} // namespace nestwild::services

namespace nestwild::boot {

// Developer hot keys: N wipes the save, M adds 10000 coins, L raises the level.
class DebugHotKeysController : public engine::Component {
public:
    static constexpr int AddedCoins = 10000;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Construct();

    services::ISaveLoadService* _saveLoadService = nullptr;
    services::IGameVariables* _gameVariables = nullptr;
};

} // namespace nestwild::boot
