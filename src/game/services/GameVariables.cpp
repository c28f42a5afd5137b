#include "services/GameVariables.h"

#include "services/ISaveLoadService.h"

#include "engine/base/Log.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace nestwild::services {

namespace {

constexpr std::int64_t MaxCounter = std::numeric_limits<int>::max();

} // namespace

GameVariables::GameVariables(ISaveLoadService& saveLoadService) : _saveLoadService(saveLoadService) {
    LoadLevelNumber();
    LoadCoinsCount();
    LoadExtraCoinsCount();
}

void GameVariables::IterateLevelNumber() {
    Add(LevelNumberCounter(), 1);
}

void GameVariables::AddCoins(int value) {
    Add(CoinsCounter(), value);
}

bool GameVariables::TrySpendCoins(int value) {
    return TrySpend(CoinsCounter(), value);
}

void GameVariables::AddExtraCoins(int value) {
    Add(ExtraCoinsCounter(), value);
}

bool GameVariables::TrySpendExtraCoins(int value) {
    return TrySpend(ExtraCoinsCounter(), value);
}

void GameVariables::LoadLevelNumber() {
    _levelNumber = Load(LevelNumberSaveKey, DefaultLevelNumber);
}

void GameVariables::SaveLevelNumber() {
    _saveLoadService.SaveInt(LevelNumberSaveKey, _levelNumber);
}

void GameVariables::LoadCoinsCount() {
    _coinsCount = Load(CoinsCountSaveKey, DefaultCoinsCount);
}

void GameVariables::SaveCoinsCount() {
    _saveLoadService.SaveInt(CoinsCountSaveKey, _coinsCount);
}

void GameVariables::LoadExtraCoinsCount() {
    _extraCoinsCount = Load(ExtraCoinsCountSaveKey, DefaultExtraCoinsCount);
}

void GameVariables::SaveExtraCoinsCount() {
    _saveLoadService.SaveInt(ExtraCoinsCountSaveKey, _extraCoinsCount);
}

void GameVariables::Set(Counter counter, std::int64_t value) {
    if (value < 0) {
        throw std::out_of_range("value");
    }
    const int stored = static_cast<int>(value);
    if (stored == counter.value) {
        return;
    }
    counter.value = stored;
    _saveLoadService.SaveInt(counter.saveKey, stored);
    counter.changedEvent.Raise(stored);
}

void GameVariables::Add(Counter counter, std::int64_t value) {
    // A sum past the largest counter stays at the largest counter: wrapping round
    // to a negative balance would throw away everything the player had earned.
    std::int64_t sum = static_cast<std::int64_t>(counter.value) + value;
    if (sum > MaxCounter) {
        sum = MaxCounter;
    }
    Set(counter, sum);
}

bool GameVariables::TrySpend(Counter counter, int value) {
    // Spending a negative amount would be a way to make coins out of nothing.
    if (value < 0 || counter.value < value) {
        return false;
    }
    Add(counter, -static_cast<std::int64_t>(value));
    return true;
}

int GameVariables::Load(std::string_view saveKey, int defaultValue) {
    // A counter is never negative; a negative stored value (a damaged or hand-edited
    // store) reads as 0 rather than stopping the game at start-up.
    const int stored = _saveLoadService.LoadInt(saveKey, defaultValue);
    if (stored < 0) {
        engine::Log::Error("Stored '" + std::string(saveKey) + "' holds " + std::to_string(stored) +
                           ", below zero; reading it as 0");
        return 0;
    }
    return stored;
}

} // namespace nestwild::services
