#include "boot/GameModule.h"

#include "boot/GameLogicModule.h"
#include "boot/InfrastructureModule.h"
#include "characters/CharactersModule.h"
#include "characters/HeroModule.h"
#include "items/ItemsModule.h"
#include "items/ItemsPresentationModule.h"
#include "machines/MachineChainModule.h"
#include "machines/MachinesModule.h"
#include "ui/BorderArrowsModule.h"
#include "ui/ShowHideModule.h"
#include "utils/SceneBehavioursModule.h"
#include "utils/UtilsModule.h"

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

void ResetGameStatics() {
    ResetInfrastructureStatics();
    ResetItemsStatics();
    ResetItemsPresentationStatics();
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
