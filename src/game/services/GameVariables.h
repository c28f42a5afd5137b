/*
 * Holds the three counters in memory and writes changes through to the save service. Adding and
 * spending both end in Set, which stores the value, saves it and then raises the event, so a
 * listener finds memory and store already up to date.
 */
#pragma once

#include "services/IGameVariables.h"

#include <cstdint>
#include <string_view>

namespace nestwild::services {

class ISaveLoadService;

class GameVariables final : public IGameVariables {
public:
    static constexpr std::string_view LevelNumberSaveKey = "LevelNumber";
    static constexpr std::string_view CoinsCountSaveKey = "CoinsCount";
    static constexpr std::string_view ExtraCoinsCountSaveKey = "ExtraCoinsCount";
    static constexpr int DefaultLevelNumber = 1;
    static constexpr int DefaultCoinsCount = 10;
    static constexpr int DefaultExtraCoinsCount = 0;

    // Loads the three counters from the store, raising no events.
    explicit GameVariables(ISaveLoadService& saveLoadService);

    int LevelNumber() const override { return _levelNumber; }
    int CoinsCount() const override { return _coinsCount; }
    int ExtraCoinsCount() const override { return _extraCoinsCount; }

    void IterateLevelNumber() override;
    void AddCoins(int value) override;
    bool TrySpendCoins(int value) override;
    void AddExtraCoins(int value) override;
    bool TrySpendExtraCoins(int value) override;

    void LoadLevelNumber() override;
    void SaveLevelNumber() override;
    void LoadCoinsCount() override;
    void SaveCoinsCount() override;
    void LoadExtraCoinsCount() override;
    void SaveExtraCoinsCount() override;

private:
    // Ties one counter's value, key and event together so that the helpers serve all three. It
    // refers to the live members, so writing to value changes the counter itself.
    struct Counter {
        int& value;
        std::string_view saveKey;
        engine::Event<int>& changedEvent;
    };

    Counter LevelNumberCounter() { return {_levelNumber, LevelNumberSaveKey, ChangeLevelNumberEvent}; }
    Counter CoinsCounter() { return {_coinsCount, CoinsCountSaveKey, ChangeCoinsCountEvent}; }
    Counter ExtraCoinsCounter() { return {_extraCoinsCount, ExtraCoinsCountSaveKey, ChangeExtraCoinsCountEvent}; }

    // Throws on a negative value before changing anything; an equal value is neither saved nor
    // announced.
    void Set(Counter counter, std::int64_t value);
    // Sums in 64 bits, so 2147483647 plus 1 is capped at 2147483647 instead of overflowing.
    void Add(Counter counter, std::int64_t value);
    // With 10 coins, spending 10 succeeds and leaves 0, while 11 is refused.
    bool TrySpend(Counter counter, int value);
    int Load(std::string_view saveKey, int defaultValue);

    ISaveLoadService& _saveLoadService;
    int _levelNumber = DefaultLevelNumber;
    int _coinsCount = DefaultCoinsCount;
    int _extraCoinsCount = DefaultExtraCoinsCount;
};

} // namespace nestwild::services
