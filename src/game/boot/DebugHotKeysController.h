#pragma once

#include "engine/core/Component.h"

class IGameVariables;
class ISaveLoadService;

// Developer hot keys: N wipes the save, M adds 10000 coins, L raises the level.
class DebugHotKeysController : public engine::Component {
public:
    static constexpr int AddedCoins = 10000;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Construct();

    ISaveLoadService* _saveLoadService = nullptr;
    IGameVariables* _gameVariables = nullptr;
};
