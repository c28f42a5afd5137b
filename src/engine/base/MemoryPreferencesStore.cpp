/*
 * Keeps every value in one ordered map from key to a variant of int, float or string. The setters
 * share Set, which replaces whatever the key held, type included. The getters share Find, which
 * gives null for an absent key and for a value of another type, so both cases return the caller's
 * default. Nothing is converted: after SetInt, GetFloat on the same key returns its default.
 */
#include "engine/base/MemoryPreferencesStore.h"

#include <utility>

namespace engine {

void MemoryPreferencesStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void MemoryPreferencesStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void MemoryPreferencesStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

int MemoryPreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

float MemoryPreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string MemoryPreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool MemoryPreferencesStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void MemoryPreferencesStore::DeleteKey(std::string_view key) {
    auto found = _values.find(key);
    if (found != _values.end()) {
        // Erasing by iterator needs no std::string built from the key and no second lookup.
        _values.erase(found);
    }
}

void MemoryPreferencesStore::DeleteAll() {
    _values.clear();
}

std::vector<std::string> MemoryPreferencesStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) {
        keys.push_back(key);
    }
    return keys;
}

void MemoryPreferencesStore::Set(std::string_view key, Value value) {
    auto found = _values.find(key);
    if (found != _values.end()) {
        found->second = std::move(value);
    } else {
        // A std::string key is built only for a new entry; overwriting keeps the stored one.
        _values.emplace(std::string(key), std::move(value));
    }
}

template <typename T> const T* MemoryPreferencesStore::Find(std::string_view key) const {
    auto found = _values.find(key);
    // std::get_if returns null on a type mismatch, where std::get would throw.
    return found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
}

} // namespace engine
