#pragma once

#include "services/IService.h"

#include <string>
#include <string_view>

namespace nestwild::services {

// The one facade over the preferences store. Every save is flushed before it
// returns, so a value saved survives a killed process, except inside a unit
// (SaveUnit): there the saves wait and reach the disk together when the
// outermost unit ends. A boolean is stored as the int 1 or 0; on reading, only
// 1 means true.
class ISaveLoadService : public IService {
public:
    virtual void SaveInt(std::string_view saveKey, int value) = 0;
    // False with `value` 0 when the key is absent.
    virtual bool TryLoadInt(std::string_view saveKey, int& value) = 0;
    virtual int LoadInt(std::string_view saveKey, int defaultValue) = 0;

    virtual void SaveFloat(std::string_view saveKey, float value) = 0;
    virtual bool TryLoadFloat(std::string_view saveKey, float& value) = 0;
    virtual float LoadFloat(std::string_view saveKey, float defaultValue) = 0;

    virtual void SaveString(std::string_view saveKey, std::string_view value) = 0;
    virtual bool TryLoadString(std::string_view saveKey, std::string& value) = 0;
    virtual std::string LoadString(std::string_view saveKey, std::string_view defaultValue) = 0;

    virtual void SaveBool(std::string_view saveKey, bool value) = 0;
    virtual bool TryLoadBool(std::string_view saveKey, bool& value) = 0;
    virtual bool LoadBool(std::string_view saveKey, bool defaultValue) = 0;

    // Deletes every key of the store. Values held in memory elsewhere stay.
    virtual void CleanAllData() = 0;

    // Units nest; only the end of the outermost one flushes. Use SaveUnit, which
    // cannot forget the end.
    virtual void BeginUnit() = 0;
    virtual void EndUnit() = 0;
};

} // namespace nestwild::services
