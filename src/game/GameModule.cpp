/*
 * Gathers the game's modules behind three entry points: registering component types, adding scene
 * checks to the plan validator, and resetting the modules' statics. The registering and resetting
 * lists name the same twelve modules in the same order, so a new module needs a line in both.
 */
#include "GameModule.h"

#include "AuthoredPriceCheck.h"
#include "BorderArrows/BorderArrowsModule.h"
#include "Core/Items/ItemsModule.h"
#include "Core/Items/ItemsPresentationModule.h"
#include "GameLogic/Characters/CharactersModule.h"
#include "GameLogic/GameLogicModule.h"
#include "GameLogic/Hero/HeroModule.h"
#include "GameLogic/Machines/MachineChainModule.h"
#include "GameLogic/Machines/MachinesModule.h"
#include "GameLogic/UI/ShowHideModule.h"
#include "Infrastructure/InfrastructureModule.h"
#include "StoredKeyRegistry.h"
#include "Utils/SceneBehavioursModule.h"
#include "Utils/UtilsModule.h"

#include "engine/data/PlanValidator.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterInfrastructureComponents(registry);
    RegisterItemsComponents(registry);
    RegisterItemsPresentationComponents(registry);
    RegisterBorderArrowsComponents(registry);
    RegisterUtilsComponents(registry);
    RegisterGameLogicComponents(registry);
    RegisterCharactersComponents(registry);
    RegisterShowHideComponents(registry);
    RegisterSceneBehavioursComponents(registry);
    RegisterHeroComponents(registry);
    RegisterMachinesComponents(registry);
    RegisterMachineChainComponents(registry);
}

void InstallGameLoadChecks(engine::PlanValidator& validator) {
    validator.AddSceneCheck(&StoredKeyRegistry::CheckScene);
    // A static function, so no checker object has to be kept alive for the validator. It fails a
    // scene in which a price field holds a number below 0.
    validator.AddSceneCheck(&AuthoredPriceCheck::CheckScene);
}

void ResetGameStatics() {
    ResetInfrastructureStatics();
    ResetItemsStatics();
    ResetItemsPresentationStatics();
    // The reset hooks of BorderArrows, Utils and Characters are empty; calling them keeps this
    // list in step with RegisterGameComponents.
    ResetBorderArrowsStatics();
    ResetUtilsStatics();
    ResetGameLogicStatics();
    ResetCharactersStatics();
    ResetShowHideStatics();
    ResetSceneBehavioursStatics();
    ResetHeroStatics();
    ResetMachinesStatics();
    ResetMachineChainStatics();
}
