#pragma once

#include "engine/base/MemoryPreferencesStore.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace game::testing {

// An in-memory store that shows what a killed game would find on disk: what it
// holds at each flush is what was committed, so a test that checks a rule at
// every flush checks it at every moment a kill could leave behind.
class CommitRecordingStore final : public engine::PreferencesStore {
public:
    using CommitListener = std::function<void(const engine::PreferencesStore& committed)>;

    void OnCommit(CommitListener listener) { _onCommit = std::move(listener); }

    void SetInt(std::string_view key, int value) override { _values.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _values.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _values.SetString(key, value); }
    int GetInt(std::string_view key, int defaultValue = 0) const override { return _values.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return _values.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
        return _values.GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return _values.HasKey(key); }
    void DeleteKey(std::string_view key) override { _values.DeleteKey(key); }
    void DeleteAll() override { _values.DeleteAll(); }
    void Flush() override {
        if (_onCommit) {
            _onCommit(_values);
        }
    }

private:
    engine::MemoryPreferencesStore _values;
    CommitListener _onCommit;
};

} // namespace game::testing
