/*
 * Passes typed reads and writes to the preferences store and decides when they are flushed. Each
 * save writes first and then asks for a flush, which is held back while a unit is open; closing
 * the outermost unit does it instead. Booleans go through the int methods, so they share their
 * keys and flushing.
 */
#include "services/SaveLoadService.h"

#include "engine/base/Log.h"
#include "engine/base/PreferencesStore.h"
#include "engine/core/App.h"

namespace nestwild::services {

namespace {

constexpr int StoredTrue = 1;
constexpr int StoredFalse = 0;

engine::PreferencesStore& Store() {
    return engine::App::Preferences();
}

} // namespace

void SaveLoadService::SaveInt(std::string_view saveKey, int value) {
    Store().SetInt(saveKey, value);
    FlushOutsideUnits();
}

bool SaveLoadService::TryLoadInt(std::string_view saveKey, int& value) {
    // The key is checked first because a stored 0 would otherwise look the same as an absent key.
    if (!Store().HasKey(saveKey)) {
        value = 0;
        return false;
    }
    value = Store().GetInt(saveKey, 0);
    return true;
}

int SaveLoadService::LoadInt(std::string_view saveKey, int defaultValue) {
    return Store().HasKey(saveKey) ? Store().GetInt(saveKey, defaultValue) : defaultValue;
}

void SaveLoadService::SaveFloat(std::string_view saveKey, float value) {
    Store().SetFloat(saveKey, value);
    FlushOutsideUnits();
}

bool SaveLoadService::TryLoadFloat(std::string_view saveKey, float& value) {
    if (!Store().HasKey(saveKey)) {
        value = 0.0f;
        return false;
    }
    value = Store().GetFloat(saveKey, 0.0f);
    return true;
}

float SaveLoadService::LoadFloat(std::string_view saveKey, float defaultValue) {
    return Store().HasKey(saveKey) ? Store().GetFloat(saveKey, defaultValue) : defaultValue;
}

void SaveLoadService::SaveString(std::string_view saveKey, std::string_view value) {
    Store().SetString(saveKey, value);
    FlushOutsideUnits();
}

bool SaveLoadService::TryLoadString(std::string_view saveKey, std::string& value) {
    if (!Store().HasKey(saveKey)) {
        value.clear();
        return false;
    }
    value = Store().GetString(saveKey, "");
    return true;
}

std::string SaveLoadService::LoadString(std::string_view saveKey, std::string_view defaultValue) {
    return Store().HasKey(saveKey) ? Store().GetString(saveKey, defaultValue) : std::string(defaultValue);
}

void SaveLoadService::SaveBool(std::string_view saveKey, bool value) {
    // SaveInt does the flushing, so none is needed here.
    SaveInt(saveKey, value ? StoredTrue : StoredFalse);
}

bool SaveLoadService::TryLoadBool(std::string_view saveKey, bool& value) {
    int stored = 0;
    const bool found = TryLoadInt(saveKey, stored);
    // The answer tells only whether the key exists: a stored 2 gives true with value false.
    value = stored == StoredTrue;
    return found;
}

bool SaveLoadService::LoadBool(std::string_view saveKey, bool defaultValue) {
    // The default travels as 1 or 0 and is compared like a stored value, so a stored 2 reads as
    // false even when the default is true.
    return LoadInt(saveKey, defaultValue ? StoredTrue : StoredFalse) == StoredTrue;
}

void SaveLoadService::CleanAllData() {
    Store().DeleteAll();
    // Inside a unit the deletion waits for the outermost end, like any save.
    FlushOutsideUnits();
    engine::Log::Info("DELETE ALL");
}

void SaveLoadService::BeginUnit() {
    ++_openUnits;
}

void SaveLoadService::EndUnit() {
    // The first test keeps an unmatched end from taking the count below zero. With two units open,
    // the first end goes from 2 to 1 and flushes nothing; the second reaches 0 and flushes.
    if (_openUnits > 0 && --_openUnits == 0) {
        Store().Flush();
    }
}

// The store keeps every write since its last flush in one open transaction, so
// holding the flush back is what makes the saves of a unit one commit.
void SaveLoadService::FlushOutsideUnits() {
    if (_openUnits == 0) {
        Store().Flush();
    }
}

} // namespace nestwild::services
