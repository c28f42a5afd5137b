#pragma once

#include "services/IService.h"

#include "engine/events/Event.h"

namespace nestwild::services {

// The game-wide counters: level number, coins and extra coins. They are never
// negative, each change is saved before its event is raised, and each event
// carries the new value.
class IGameVariables : public IService {
public:
    virtual int LevelNumber() const = 0;
    virtual int CoinsCount() const = 0;
    virtual int ExtraCoinsCount() const = 0;

    virtual void IterateLevelNumber() = 0;
    // Throws std::out_of_range ("value") when the result would be negative.
    virtual void AddCoins(int value) = 0;
    // False, and nothing changes, when the balance is below `value`.
    virtual bool TrySpendCoins(int value) = 0;
    virtual void AddExtraCoins(int value) = 0;
    virtual bool TrySpendExtraCoins(int value) = 0;

    // Read one counter from the store (no event) or write its current value.
    virtual void LoadLevelNumber() = 0;
    virtual void SaveLevelNumber() = 0;
    virtual void LoadCoinsCount() = 0;
    virtual void SaveCoinsCount() = 0;
    virtual void LoadExtraCoinsCount() = 0;
    virtual void SaveExtraCoinsCount() = 0;

    engine::Event<int> ChangeLevelNumberEvent{"ChangeLevelNumberEvent"};
    engine::Event<int> ChangeCoinsCountEvent{"ChangeCoinsCountEvent"};
    engine::Event<int> ChangeExtraCoinsCountEvent{"ChangeExtraCoinsCountEvent"};
};

} // namespace nestwild::services
