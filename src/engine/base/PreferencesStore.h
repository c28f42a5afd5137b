#pragma once

#include <string>
#include <string_view>

namespace engine {

// The player's saved values: one typed value (int, float or string) per key.
// A read of another type than the one stored gives the caller's default, so a
// key that changed type between versions of the game reads as absent, never
// as a reinterpreted number.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every write so far durable. The game calls it after each save.
    virtual void Flush() = 0;
};

} // namespace engine
