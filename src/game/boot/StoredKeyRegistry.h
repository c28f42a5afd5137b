#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
struct BuildPlan;
struct ComponentPlan;
struct ObjectPlan;
} // namespace engine

namespace nestwild::boot {

// Every key the game keeps in the preferences store, with what owns it: the
// game-wide counters, and whatever the objects of a scene compose from their
// names (machines, paid sums, saveable variables, the start pile, egg storages,
// paddock levels). Two owners of one key would overwrite each other's saves
// without a word, so a second claim is a load error naming both. Keys of an old
// save that nobody claims are none of its business: they stay in the store.
class StoredKeyRegistry {
public:
    // The game-wide counters are claimed from the start.
    StoredKeyRegistry();

    // Fails on the first key a scene's objects claim twice.
    static engine::Result<void, engine::LoadError> CheckScene(const engine::BuildPlan& plan);

    // The owner is "<file>:<JSON pointer> (<type>)" or a service's name.
    engine::Result<void, engine::LoadError> Claim(const std::string& key, const std::string& owner,
                                                  const std::string& file);
    const std::map<std::string, std::string, std::less<>>& Keys() const { return _owners; }

    engine::Result<void, engine::LoadError> ClaimKeysOf(const engine::BuildPlan& plan);

private:
    engine::Result<void, engine::LoadError> ClaimKeysOf(const engine::BuildPlan& plan, const engine::ObjectPlan& object,
                                                        const engine::ComponentPlan& component);

    std::map<std::string, std::string, std::less<>> _owners;
};

} // namespace nestwild::boot
