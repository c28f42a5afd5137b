/*
 * Declares the save service, whose only state of its own is the count of open units; the values
 * themselves live in the store. That count decides whether a save is flushed at once or left for
 * the end of the outermost unit.
 */
#pragma once

#include "services/ISaveLoadService.h"

namespace nestwild::services {

// Saves into the application's preferences store (engine::App::Preferences), read
// at every call, so the service follows whichever store the application runs on.
class SaveLoadService final : public ISaveLoadService {
public:
    void SaveInt(std::string_view saveKey, int value) override;
    bool TryLoadInt(std::string_view saveKey, int& value) override;
    int LoadInt(std::string_view saveKey, int defaultValue) override;

    void SaveFloat(std::string_view saveKey, float value) override;
    bool TryLoadFloat(std::string_view saveKey, float& value) override;
    float LoadFloat(std::string_view saveKey, float defaultValue) override;

    void SaveString(std::string_view saveKey, std::string_view value) override;
    bool TryLoadString(std::string_view saveKey, std::string& value) override;
    std::string LoadString(std::string_view saveKey, std::string_view defaultValue) override;

    void SaveBool(std::string_view saveKey, bool value) override;
    bool TryLoadBool(std::string_view saveKey, bool& value) override;
    bool LoadBool(std::string_view saveKey, bool defaultValue) override;

    void CleanAllData() override;

    // Each begin needs its own end: while one is missing, later saves are written to the store but
    // not flushed by this service.
    void BeginUnit() override;
    void EndUnit() override;

private:
    void FlushOutsideUnits();

    // Zero means no unit is open and saves flush at once.
    int _openUnits = 0;
};

} // namespace nestwild::services
