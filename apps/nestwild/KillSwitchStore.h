#pragma once

#include "engine/base/PreferencesStore.h"

#include <memory>
#include <string>
#include <string_view>

// For the kill test only (--kill-at-frame): the game's own store, with a switch
// that ends the process by SIGKILL right after the next commit once armed. A
// kill there falls between two saves, where a purchase written in two commits
// would lose its coins; a kill between frames would never see that.
class KillSwitchStore final : public engine::PreferencesStore {
public:
    explicit KillSwitchStore(std::unique_ptr<engine::PreferencesStore> store) : _store(std::move(store)) {}

    void Arm() { _armed = true; }
    bool IsArmed() const { return _armed; }
    [[noreturn]] static void Kill();

    void SetInt(std::string_view key, int value) override { _store->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _store->SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _store->SetString(key, value); }
    int GetInt(std::string_view key, int defaultValue = 0) const override { return _store->GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return _store->GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
        return _store->GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return _store->HasKey(key); }
    void DeleteKey(std::string_view key) override { _store->DeleteKey(key); }
    void DeleteAll() override { _store->DeleteAll(); }
    void Flush() override;

private:
    std::unique_ptr<engine::PreferencesStore> _store;
    bool _armed = false;
};
