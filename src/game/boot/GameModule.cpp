// C++ names here read as correct English; the names registered, authored and
// stored stay exactly as scenes and saves spell them (tests/game/boot/RegisteredNames.txt pins them).
#include "boot/GameModule.h"

#include "boot/AuthoredPriceCheck.h"
#include "boot/GameLogicModule.h"
#include "boot/InfrastructureModule.h"
#include "boot/StoredKeyRegistry.h"
#include "characters/CharactersModule.h"
#include "characters/HeroModule.h"
#include "items/ItemsModule.h"
#include "items/ItemsPresentationModule.h"
#include "machines/MachineChainModule.h"
#include "machines/MachinesModule.h"
#include "park/ParkModule.h"
#include "ui/BorderArrowsModule.h"
#include "ui/ShowHideModule.h"
#include "utils/SceneBehavioursModule.h"
#include "utils/UtilsModule.h"

#include "engine/data/PlanValidator.h"

namespace nestwild::boot {

// Each module adds its own component types to the one registry passed through here, each under a
// string name. A type becomes known by this route only if its module is called, so a new module
// needs a line here as well as its own function.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterInfrastructureComponents(registry);
    items::RegisterItemsComponents(registry);
    items::RegisterItemsPresentationComponents(registry);
    ui::RegisterBorderArrowsComponents(registry);
    utils::RegisterUtilsComponents(registry);
    RegisterGameLogicComponents(registry);
    characters::RegisterCharactersComponents(registry);
    ui::RegisterShowHideComponents(registry);
    utils::RegisterSceneBehavioursComponents(registry);
    characters::RegisterHeroComponents(registry);
    machines::RegisterMachinesComponents(registry);
    machines::RegisterMachineChainComponents(registry);
    park::RegisterParkComponents(registry);
}

// Nothing is checked at this point: the validator only receives two functions to run on a scene's
// plan.
void InstallGameLoadChecks(engine::PlanValidator& validator) {
    // CheckScene builds a fresh registry on each call, so claims never carry over: two scenes may
    // use the same key, two objects in one scene may not.
    validator.AddSceneCheck(&StoredKeyRegistry::CheckScene);
    validator.AddSceneCheck(&AuthoredPriceCheck::CheckScene);
}

} // namespace nestwild::boot
