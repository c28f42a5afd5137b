#pragma once

#include "engine/base/PreferencesStore.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Preferences that live as long as the object: tests, and the fallback when no
// file can be opened. Flush has nothing to make durable.
class MemoryPreferencesStore final : public PreferencesStore {
public:
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override {}

    // Every stored key, in order: what a test checks a whole save against.
    std::vector<std::string> Keys() const;

private:
    using Value = std::variant<int, float, std::string>;

    void Set(std::string_view key, Value value);
    template <typename T> const T* Find(std::string_view key) const;

    // std::less<> lets lookups take a string_view without building a string.
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace engine
